// The vehicle chosen in the carousel and the start position it must appear at in the next
// region scene. Shared by the carousel, the region transfers and the vehicle placer.
#pragma once

#include "game/Game.h"

namespace game {

struct CarSelectState {
    static inline Shared<int> CarMode{"CarSelect.CarMode"};
    static inline Shared<int> CarType{"CarSelect.CarType"};
};

}  // namespace game
