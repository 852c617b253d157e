// The pedal panel's control codes, read by the multi-axle vehicle's drive train and the lights.
// The pedal panel owns these; they live here so that the readers need not wait for it.
#pragma once

#include "game/Game.h"

namespace game {

struct PedalScriptState {
    static inline Shared<int> Acceleration{"PedalScript.Acceleration"};
    static inline Shared<int> Breaks{"PedalScript.Breaks"};
    static inline Shared<int> Riverse{"PedalScript.Riverse"};
    static inline Shared<int> CamType{"PedalScript.CamType"};
    static inline Shared<int> LEDs{"PedalScript.LEDs"};
    static inline Shared<int> DJs{"PedalScript.DJs"};
    static inline Shared<int> Wipers{"PedalScript.Wipers"};
    static inline Shared<int> Doors{"PedalScript.Doors"};
    static inline Shared<int> HeadLights{"PedalScript.HeadLights"};
    static inline Shared<int> InLight{"PedalScript.InLight"};
    static inline Shared<int> LeftBlinker{"PedalScript.LeftBlinker"};
    static inline Shared<int> RLightType{"PedalScript.RLightType"};
    static inline Shared<int> ENSound{"PedalScript.ENSound"};
};

}  // namespace game
