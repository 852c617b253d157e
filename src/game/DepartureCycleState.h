// The departure of the trip as the day cycle runs it: which fixed or cycling departure is
// current. The cabin reads it to know when it rains.
#pragma once

#include "game/Game.h"

namespace game {

struct DepartureCycleState {
    static inline Shared<int> AutoDeparture{"DepartureCycle.AutoDeparture"};
    static inline Shared<int> ManualDeparture{"DepartureCycle.ManualDeparture"};
};

}  // namespace game
