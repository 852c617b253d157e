// The second bus's button panel: shows and hides the vehicle's own objects directly, and keeps
// the wiper, head lights, LED, doors and view in shared state so the next scene restores them.
#pragma once

#include "game/Game.h"

namespace game {

class ButtonSetup : public Behaviour {
public:
    ObjectRef Acceleraator, Riverse, GearD, GearR;
    AudioRef RiverseSound;
    ObjectRef Hbrake, HbrakeRelease, Brake, StartBtn, StopBrn, Man;
    AudioRef EngineSound;
    ObjectRef Cam1, Cam2, Cam3, Cam4, Cam5, Cam6;
    ObjectRef HeadLights, BrakeLights, RiverseLights, SignalLeft, SignalRight;
    AudioRef SignalSound;
    ObjectRef Led, DoorOpen, DoorClose, MiniPanel, RollUp;
    AudioRef Horn, Horn1, Horn2, Horn3, Horn4, Horn5;
    ObjectRef MainCamera, PlayeFollowCamera, Capsule;
    CanvasRef UICanvas, ControlCanvas;
    ObjectRef ManPlace;
    ObjectRef BusCam, DJ, Wiper, JoyOne, JoyTwo, GameLogo, BusKey, Flag1, Flag2, Charactors;
    static inline Shared<int> WP{"ButtonSetup.WP"};
    static inline Shared<int> HD{"ButtonSetup.HD"};
    static inline Shared<int> LT{"ButtonSetup.LT"};
    static inline Shared<int> DR{"ButtonSetup.DR"};
    static inline Shared<int> CamType{"ButtonSetup.CamType"};

    void Start() override;

    // Gear, hand brake and engine.
    void GearDBtn();
    void GearRBtn();
    void HbrakeBtn();
    void HbrakeReleseBtn();
    void StartButton();
    void StopButton();
    void Eplay();
    void Estop();

    // Lamps that follow the pedals.
    void BrakeOn();
    void BrakeOff();
    void RiversOn();
    void RiversOff();
    void HeadSignalOn();
    void HeadSignalOff();

    // Recorded switches.
    void HeadLightBtn();
    void LedBtn();
    void WiperBtn();
    void DoorBtn();

    // Indicators.
    void SignalLeftBtn();
    void SignalRightBtn();
    void DualSignalBtn();

    // Horns.
    void HornPlay();
    void HornStop();
    void HornOnePlay();
    void HornTwoPlay();
    void HorntreePlay();
    void HornForePlay();
    void HornFivePlay();

    // Panels.
    void RollBtn();
    void DjOn();
    void EyeBtn();

    // Walking and back.
    void ManBtn();
    void BusBtn();

    void CamBtn();

    static void Describe(ClassInfo<ButtonSetup>& c);

private:
    // A shown/hidden switch recorded as 1 shown, 2 hidden.
    void Switch(const ObjectRef& object, Shared<int>& record);
    // Shows view `camType` (1 to 6), the way the scene start or the view button does.
    void ShowView(int camType, bool fromButton);
    // Plays Horn1 to Horn5 number `pick` and stops the other four.
    void PlayHorn(int pick);
};

}  // namespace game
