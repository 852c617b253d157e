// Walking mode in the bus scenes: swaps the driving controls for the walking controls, sets the
// walker down at the bus door and shows the walker's camera; back in the bus it does the
// reverse. It also shows the walking view's rain overlay while it rains.
#pragma once

#include "game/Game.h"

namespace game {

class ManScript : public Behaviour {
public:
    CanvasRef ControlCanvas;  // the driving controls
    CanvasRef ManCanvas;      // the walking controls
    ObjectRef BusOne;         // the first bus body
    ObjectRef BusOneManPos;   // where the walker steps out of it
    ObjectRef Capsule;        // the walker body
    ObjectRef ManController;  // the walker's controls
    ObjectRef ManCamera;      // the walker's camera
    ObjectRef MobilePhone, Torch, ControlPanel, Panel, WaterMark;
    ObjectRef CanvasRain;  // rain overlay of the walking view
    int AutoDep = 0, ManualDep = 0;

    void Start() override;
    void Update() override;

    void ManButton();  // called by the cabin panel's walk button
    void BusBtn();
    void EyeBtn();
    void MobileBtn();
    void TorchButton();
    void ControlPanelBtn();

    static void Describe(ClassInfo<ManScript>& c);

private:
    void RainOverlay();
    void Walking(bool on);
};

}  // namespace game
