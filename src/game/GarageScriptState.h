// The garage's choice of bus and start position, read by the region scenes' bus placer.
// The garage owns these; they live here so that the readers need not wait for it.
#pragma once

#include "game/Game.h"

namespace game {

struct GarageScriptState {
    static inline Shared<int> BusMod{"GarageScript.BusMod"};
    static inline Shared<int> BusType{"GarageScript.BusType"};
};

}  // namespace game
