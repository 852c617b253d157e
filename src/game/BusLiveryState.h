// The custom liveries of the two-bus garage: the picked picture of each bus and its livery
// switch (1 applied, 2 reset, 0 nothing stored). The livery pickers own them and keep them
// equal to the store while their scene runs; the driving scene reads them from here.
#pragma once

#include <string>

#include "game/Game.h"

namespace game {

struct BusLiveryState {
    static inline Shared<std::string> APath{"BusOneLivery.APath"};
    static inline Shared<int> AType{"BusOneLivery.AType"};
    static inline Shared<std::string> BPath{"BusTwoLivery.BPath"};
    static inline Shared<int> BType{"BusTwoLivery.BType"};
};

}  // namespace game
