// The cash balance that the tours pay into, kept by Cash and shown by OpenScore.
#pragma once

#include "game/Game.h"

namespace game {

struct CashState {
    static inline Shared<float> CashBalance{"Cash.CashBalance"};
};

}  // namespace game
