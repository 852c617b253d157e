// The texts the advert behaviours put into their log lines: a missing error or response
// information reads as empty, and an amount is written as the SDK's double prints it.
#pragma once

#include <string>

#include "platform/services/Ads.h"

namespace game {

std::string ErrorText(const engine::Ads::AdError* error);
std::string ResponseText(const engine::Ads::ResponseInfo* info);
std::string AmountText(double amount);  // 10 -> "10", 2.5 -> "2.5"

}  // namespace game
