// The bus as the cabin state says: every frame shows and hides the doors, shutter, deck lid,
// lights, indicators, driver poses, windscreen effects, passenger sets, engine smoke and
// mirrors from the Keys.* codes, and picks the view among the camera set-ups by Keys.Cam.
#pragma once

#include "game/Game.h"

namespace game {

class CarActions : public Behaviour {
public:
    int oilbulb = 0, eng = 0, cam = 0, shuttermod = 0, driverdoormod = 0, blinkermod = 0,
        hedmod = 0, ledmod = 0, inlightmod = 0, doormod = 0, dhand = 0, hhand = 0, wpr = 0,
        deky = 0, getPas = 0, dropPas = 0, AutoDep = 0, ManualDep = 0;
    ObjectRef OilIndicator;
    ObjectRef MainCamera, FollowCamera;
    ObjectRef CameraZeero, CameraOne, CameraTwo, CameraThree, CameraFour, CameraFive, CameraSix,
        CameraEight, CameraNine;
    ObjectRef OpenShutter, CloseShutter;
    ObjectRef DriverDoorOpen, DriverDoorClose;
    ObjectRef LeftSignal, RightSignal, OffSignal;
    ObjectRef LED, InLight, HeadLights;
    ObjectRef DoorOpen, DoorClose;
    ObjectRef DriverRightHand, DriverSignalHand, DriverGearHand, DriverHornHand;
    ObjectRef RainDropAnimater, RainDropNotAnimater;
    int Visil = 0;
    ObjectRef OpenDeky, CloseDeky;
    ObjectRef NormalDriver, AnimDriver;
    ObjectRef Particle;
    ObjectRef RainGlass;
    ObjectRef LeftMirrorCamera, RightMirrorCamera;
    int LM = 0, RM = 0;
    ObjectRef GetPassengers, DropPassengers;

    void Start() override;
    void Update() override;

    static void Describe(ClassInfo<CarActions>& c);

private:
    void Present();
    void ShowRainGlass();
    void CopyControls();
    void ShowMirrors();
    void ShowTwoStateObjects();
    void ShowIndicators();
    void ShowView();
};

}  // namespace game
