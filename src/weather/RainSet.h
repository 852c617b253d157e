// The water overlays of the stored rain choice: which one shows follows the current view.
#pragma once

#include "game/Game.h"

namespace game {

class RainSet : public Behaviour {
public:
    int W = 0;                                     // Weather.WType
    ObjectRef Cam1, Cam2, Cam3, Cam4, Cam5, Cam6;  // the view objects; the shown one is current
    ObjectRef Water;                               // outside
    ObjectRef ControlCanvasWater, PersonCanvasWater;
    ObjectRef RainSound;

    void Update() override;

    void RainOn();  // button: the walking canvas's water

    static void Describe(ClassInfo<RainSet>& c);
};

}  // namespace game
