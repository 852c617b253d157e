// The walk/drive switch of the vehicles driven from the pedal panel: the walker steps out by
// whichever vehicle is in use and the pedal panel's view goes to walking mode; back in, the
// driving controls and view 1 return. It also hides the on-screen panel. A scene always starts
// in driving mode, whatever the view was when the last scene ended.
#pragma once

#include "game/Game.h"

namespace game {

class People : public Behaviour {
public:
    CanvasRef ControlCanvas, ManCanvas;
    ObjectRef Bus, Truck, Tuk, TBus, Van;
    ObjectRef ManCameraFollower;  // the walker's camera rig
    ObjectRef Man;                // the walker
    ObjectRef BusPos, TruckPos, TukPos, TBuspos, VanPos;
    ObjectRef Panel, WaterMark;
    ObjectRef Cam1, Cam2;

    void Start() override;
    void ManBtn();
    void CarBtn();
    void EyeBtn();

    static void Describe(ClassInfo<People>& c);
};

}  // namespace game
