// Opening one of the game's outside pages by the name of the operation that opens it; the
// addresses are service settings. A name with no address is an error line, and nothing opens.
#pragma once

#include <string>

namespace game {

void OpenOutsidePage(const std::string& op);

}  // namespace game
