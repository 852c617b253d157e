// The view of the vehicles driven from the pedal panel: turns PedalScript.CamType into one of
// eight camera set-ups and publishes it as CameraChoose.Cams; it also mirrors the pedal panel's
// cabin lamps, indicator lamps and wipers onto their objects.
#pragma once

#include "game/Game.h"

namespace game {

class CameraChoose : public Behaviour {
public:
    // 1 to 8 a view, 10 walking mode; read by the rain overlays.
    static inline Shared<int> Cams{"CameraChoose.Cams"};

    int L = 0, W = 0, H = 0, I = 0, LB = 0;
    ObjectRef CameraOne, CameraTwo, CameraThree, CameraFore, CameraFive, CameraSix, CameraSeven,
        CameraEight;
    ObjectRef Driver;
    ObjectRef Led;
    ObjectRef Camera;   // the cabin camera
    ObjectRef Camera2;  // the outside camera
    ObjectRef FakeWipers, RealWipers;
    ObjectRef HeadLight;
    ObjectRef InLights;
    ObjectRef LeftSignal, RightSignal;

    void Start() override;
    void FixedUpdate() override;

    static void Describe(ClassInfo<CameraChoose>& c);

private:
    // Lamps, the copies and the view; `startView` is the view a value outside 1 to 8 falls
    // back to (scene start), or 0 to keep the value as it is.
    void Present(int startView);
    void Signals();
    void Lamps();
    void ShowView();
};

}  // namespace game
