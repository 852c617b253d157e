// The horn chosen in the garage for each of the bus's three horn buttons (1 to 4).
#pragma once

#include "game/Game.h"

namespace game {

struct BusOnegarajState {
    static inline Shared<int> oneHorn{"BusOnegaraj.oneHorn"};
    static inline Shared<int> twoHorn{"BusOnegaraj.twoHorn"};
    static inline Shared<int> threeHorn{"BusOnegaraj.threeHorn"};
};

}  // namespace game
