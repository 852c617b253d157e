/*
 * Turns the advert SDK's optional objects and amounts into plain strings, so that callers can join
 * them without null checks.
 */
#include "services/AdLog.h"

#include <cstdio>

namespace game {

std::string ErrorText(const engine::Ads::AdError* error) {
    return error ? error->GetMessage() : std::string();
}

std::string ResponseText(const engine::Ads::ResponseInfo* info) {
    return info ? info->ToString() : std::string();
}

std::string AmountText(double amount) {
    char text[32];
    // At most 15 significant digits, without trailing zeros, which fits the 32 characters even
    // with sign and exponent.
    std::snprintf(text, sizeof text, "%.15g", amount);
    return text;
}

}  // namespace game
