// Balances as the player reads them: the general number format, with no thousands separator,
// no fixed decimals and no trailing zeros (150, 12.5).
#pragma once

#include <cstdio>
#include <string>

namespace game {

inline std::string NumberText(float value) {
    char buf[32];
    // Seven significant digits: all that a float holds, so no noise digits show.
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(value));
    return buf;
}

}  // namespace game
