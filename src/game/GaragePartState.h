// The parts chosen in the two-bus garage, eight for bus one and five for bus two; 0 means
// nothing stored. The garage owns them and reads them from the store every frame; they live
// here so that the driving scene, which dresses the chosen bus, need not wait for it.
#pragma once

#include "game/Game.h"

namespace game {

struct GaragePartState {
    static inline Shared<int> ABaluType{"GarageScript.ABaluType"};
    static inline Shared<int> AGlassGuardType{"GarageScript.AGlassGuardType"};
    static inline Shared<int> ACharactorsType{"GarageScript.ACharactorsType"};
    static inline Shared<int> ABumperType{"GarageScript.ABumperType"};
    static inline Shared<int> ACapType{"GarageScript.ACapType"};
    static inline Shared<int> AShelType{"GarageScript.AShelType"};
    static inline Shared<int> ASpoilerTyppe{"GarageScript.ASpoilerTyppe"};
    static inline Shared<int> ALadderType{"GarageScript.ALadderType"};
    static inline Shared<int> BSpoilerType{"GarageScript.BSpoilerType"};
    static inline Shared<int> BLadderType{"GarageScript.BLadderType"};
    static inline Shared<int> BBackBumperType{"GarageScript.BBackBumperType"};
    static inline Shared<int> BCharactorsType{"GarageScript.BCharactorsType"};
    static inline Shared<int> BBumpersType{"GarageScript.BBumpersType"};
};

}  // namespace game
