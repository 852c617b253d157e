// The pedal panel of the truck, the tuk and the van: its buttons set the shared PedalScript.*
// codes that the drive train, the view presenter and the vehicle lights read, and show or
// hide the panel's own buttons.
#pragma once

#include "game/Game.h"
#include "game/PedalScriptState.h"

namespace game {

class PedalScript : public Behaviour {
public:
    // The drive train and the lights read the very same variables.
    static inline Shared<int>& Acceleration = PedalScriptState::Acceleration;
    static inline Shared<int>& Breaks = PedalScriptState::Breaks;
    static inline Shared<int>& Riverse = PedalScriptState::Riverse;
    static inline Shared<int>& CamType = PedalScriptState::CamType;
    static inline Shared<int>& LEDs = PedalScriptState::LEDs;
    static inline Shared<int>& DJs = PedalScriptState::DJs;
    static inline Shared<int>& Wipers = PedalScriptState::Wipers;
    static inline Shared<int>& Doors = PedalScriptState::Doors;
    static inline Shared<int>& HeadLights = PedalScriptState::HeadLights;
    static inline Shared<int>& InLight = PedalScriptState::InLight;
    static inline Shared<int>& LeftBlinker = PedalScriptState::LeftBlinker;
    static inline Shared<int>& RLightType = PedalScriptState::RLightType;
    static inline Shared<int>& ENSound = PedalScriptState::ENSound;

    ObjectRef HBrakeOnBtn, HbrakeReleaseBtn, BrakeBtn, GoBtn, ComeBtn, RiverseBtn, AccBtn,
        Controllers, EnStartBtn, EnStopBtn, ManBtn, SidePanel, RestoreBtn, MainPanel, WaterMark;
    AudioRef HornOne, HornTwo, HornThree, HornFore, HornFive, HornMain, BusOneSound, BlinkerSound,
        RiverseSound;

    // Pedals, each a press/release pair.
    void AccOn();
    void AccOff();
    void RiverseOn();
    void RiverseOff();
    void BreaksOn();
    void BreaksOff();
    void EnSoundOn();
    void EnSoundOff();

    // Lights, wipers and doors.
    void LEDBtn();
    void HeadLightsBtn();
    void InLightsBtn();
    void WiperBtn();
    void DoorBtn();
    void HeadSignalOn();
    void HeadSignalOff();
    void LeftBlinkerBtn();
    void RightBlinkerBtn();
    void DualBlinkerBtn();

    // Gear, hand brake and engine buttons.
    void GearBtn();
    void HBrakeBtn();
    void EngyneBtn();

    // Views.
    void CamBtn();
    void ManOn();
    void OllOff();
    void Ok();

    // Horns.
    void HornBtnOne();
    void HornBtnTwo();
    void HornBtnThree();
    void HornBtnFore();
    void HornBtnFive();
    void MainHornPlay();
    void MainHornStop();

    // Panel visibility and restart.
    void ControlHideBtn();
    void PanelBtn();
    void Restart();

    static void Describe(ClassInfo<PedalScript>& c);

private:
    // One indicator button: its own value toggles to off (1), anything else to its value.
    void Blinker(int on);
    // Plays horn `pick` (0 to 5, HornOne to HornMain) and stops the other five.
    void PlayHorn(int pick);
};

}  // namespace game
