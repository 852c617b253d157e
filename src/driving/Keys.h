// The bus cabin's control state: every cabin button calls an operation of Keys, which changes
// the shared Keys.* codes that the drive train and the cabin presenter read.
#pragma once

#include "game/Game.h"

namespace game {

class Keys : public Behaviour {
public:
    static inline Shared<int> Acc{"Keys.Acc"};
    static inline Shared<int> Brk{"Keys.Brk"};
    static inline Shared<int> Eng{"Keys.Eng"};
    static inline Shared<int> Cam{"Keys.Cam"};
    static inline Shared<int> OilBulb{"Keys.OilBulb"};
    static inline Shared<int> ShutterMod{"Keys.ShutterMod"};
    static inline Shared<int> DriverDoorMod{"Keys.DriverDoorMod"};
    static inline Shared<int> BlinkerMod{"Keys.BlinkerMod"};
    static inline Shared<int> rl{"Keys.rl"};
    static inline Shared<int> HedMod{"Keys.HedMod"};
    static inline Shared<int> LedMod{"Keys.LedMod"};
    static inline Shared<int> InLightMod{"Keys.InLightMod"};
    static inline Shared<int> DoorMod{"Keys.DoorMod"};
    static inline Shared<int> Dhand{"Keys.Dhand"};
    static inline Shared<int> Hhand{"Keys.Hhand"};
    static inline Shared<int> Wpr{"Keys.Wpr"};
    static inline Shared<int> Deky{"Keys.Deky"};
    static inline Shared<int> GetPas{"Keys.GetPas"};
    static inline Shared<int> DropPas{"Keys.DropPas"};
    static inline Shared<int> Wisil{"Keys.Wisil"};

    static void Describe(ClassInfo<Keys>& c);
};

}  // namespace game
