/*
 * Turns button presses into small integer codes in static shared variables, which readers such as
 * SCBackWheel poll in their own Update. A code holds until another press overwrites it, so a
 * pedal's release method has to be called as well as its press method. The gear, hand brake and
 * engine buttons keep no flag of their own: they read which button object is showing and swap the
 * set. Horns, the blinker and the reverse sound are played directly from here.
 */
#include "driving/PedalScript.h"

namespace game {

void PedalScript::Describe(ClassInfo<PedalScript>& c) {
    c.Field("HBrakeOnBtn", &PedalScript::HBrakeOnBtn)
        .Field("HbrakeReleaseBtn", &PedalScript::HbrakeReleaseBtn)
        .Field("BrakeBtn", &PedalScript::BrakeBtn)
        .Field("GoBtn", &PedalScript::GoBtn)
        .Field("ComeBtn", &PedalScript::ComeBtn)
        .Field("RiverseBtn", &PedalScript::RiverseBtn)
        .Field("AccBtn", &PedalScript::AccBtn)
        .Field("Controllers", &PedalScript::Controllers)
        .Field("EnStartBtn", &PedalScript::EnStartBtn)
        .Field("EnStopBtn", &PedalScript::EnStopBtn)
        .Field("ManBtn", &PedalScript::ManBtn)
        .Field("SidePanel", &PedalScript::SidePanel)
        .Field("RestoreBtn", &PedalScript::RestoreBtn)
        .Field("MainPanel", &PedalScript::MainPanel)
        .Field("WaterMark", &PedalScript::WaterMark)
        .Field("HornOne", &PedalScript::HornOne)
        .Field("HornTwo", &PedalScript::HornTwo)
        .Field("HornThree", &PedalScript::HornThree)
        .Field("HornFore", &PedalScript::HornFore)
        .Field("HornFive", &PedalScript::HornFive)
        .Field("HornMain", &PedalScript::HornMain)
        .Field("BusOneSound", &PedalScript::BusOneSound)
        .Field("BlinkerSound", &PedalScript::BlinkerSound)
        .Field("RiverseSound", &PedalScript::RiverseSound);
    // Blinker and PlayHorn are not published; buttons reach them through the methods that pass a
    // fixed value.
    c.Op("AccOn", &PedalScript::AccOn)
        .Op("AccOff", &PedalScript::AccOff)
        .Op("RiverseOn", &PedalScript::RiverseOn)
        .Op("RiverseOff", &PedalScript::RiverseOff)
        .Op("BreaksOn", &PedalScript::BreaksOn)
        .Op("BreaksOff", &PedalScript::BreaksOff)
        .Op("EnSoundOn", &PedalScript::EnSoundOn)
        .Op("EnSoundOff", &PedalScript::EnSoundOff)
        .Op("LEDBtn", &PedalScript::LEDBtn)
        .Op("HeadLightsBtn", &PedalScript::HeadLightsBtn)
        .Op("InLightsBtn", &PedalScript::InLightsBtn)
        .Op("WiperBtn", &PedalScript::WiperBtn)
        .Op("DoorBtn", &PedalScript::DoorBtn)
        .Op("HeadSignalOn", &PedalScript::HeadSignalOn)
        .Op("HeadSignalOff", &PedalScript::HeadSignalOff)
        .Op("LeftBlinkerBtn", &PedalScript::LeftBlinkerBtn)
        .Op("RightBlinkerBtn", &PedalScript::RightBlinkerBtn)
        .Op("DualBlinkerBtn", &PedalScript::DualBlinkerBtn)
        .Op("GearBtn", &PedalScript::GearBtn)
        .Op("HBrakeBtn", &PedalScript::HBrakeBtn)
        .Op("EngyneBtn", &PedalScript::EngyneBtn)
        .Op("CamBtn", &PedalScript::CamBtn)
        .Op("ManOn", &PedalScript::ManOn)
        .Op("OllOff", &PedalScript::OllOff)
        .Op("Ok", &PedalScript::Ok)
        .Op("HornBtnOne", &PedalScript::HornBtnOne)
        .Op("HornBtnTwo", &PedalScript::HornBtnTwo)
        .Op("HornBtnThree", &PedalScript::HornBtnThree)
        .Op("HornBtnFore", &PedalScript::HornBtnFore)
        .Op("HornBtnFive", &PedalScript::HornBtnFive)
        .Op("MainHornPlay", &PedalScript::MainHornPlay)
        .Op("MainHornStop", &PedalScript::MainHornStop)
        .Op("ControlHideBtn", &PedalScript::ControlHideBtn)
        .Op("PanelBtn", &PedalScript::PanelBtn)
        .Op("Restart", &PedalScript::Restart);
}

namespace {
// A two-valued switch: 2 turns it off (1), anything else (0 when never set) on (2).
void Toggle(Shared<int>& v) {
    v = v == 2 ? 1 : 2;
}
}  // namespace

void PedalScript::AccOn() {
    // Both pedals write this one variable, so the latest press or release wins. SCBackWheel turns
    // 1 into Forward 1 and 2 into Forward 0.
    Acceleration = 1;
    // The pedal writes 1 and 2, the sound buttons 3 and 4, all in one variable. After EnSoundOff
    // (4) SCBackWheel is silent; AccOn then replaces the 4 with 1 and its volume returns to 0.2.
    ENSound = 1;
}
void PedalScript::AccOff() {
    Acceleration = 2;
    ENSound = 2;
}
void PedalScript::RiverseOn() {
    // SCBackWheel turns 3 into Forward -1 and so into negative torque. ENSound is left as the last
    // pedal or sound button set it.
    Acceleration = 3;
}
// 4 is its own code: the drive train gives no force for it, as for 2.
void PedalScript::RiverseOff() {
    Acceleration = 4;
}
void PedalScript::BreaksOn() {
    // Acceleration is not touched: in SCBackWheel braking and motor torque are worked out
    // independently.
    Breaks = 1;
}
void PedalScript::BreaksOff() {
    Breaks = 2;
}
void PedalScript::EnSoundOn() {
    ENSound = 3;
}
void PedalScript::EnSoundOff() {
    ENSound = 4;
}

void PedalScript::LEDBtn() {
    Toggle(LEDs);
}
void PedalScript::HeadLightsBtn() {
    Toggle(HeadLights);
}
void PedalScript::InLightsBtn() {
    Toggle(InLight);
}
void PedalScript::WiperBtn() {
    Toggle(Wipers);
}
void PedalScript::DoorBtn() {
    Toggle(Doors);
}
void PedalScript::HeadSignalOn() {
    // Sets the same code that HeadLightsBtn toggles, so an on and off pair leaves it at 1 whatever
    // it was before.
    HeadLights = 2;
}
void PedalScript::HeadSignalOff() {
    HeadLights = 1;
}

void PedalScript::Blinker(int on) {
    // One variable stands for left (2), right (3) and both (4), so choosing one cancels the
    // others. Left then right gives 2, then 3; right again gives 1 and stops the sound.
    if (LeftBlinker == on) {
        LeftBlinker = 1;
        BlinkerSound->Stop();
    } else {
        LeftBlinker = on;
        BlinkerSound->Play();
    }
}
void PedalScript::LeftBlinkerBtn() {
    Blinker(2);
}
void PedalScript::RightBlinkerBtn() {
    Blinker(3);
}
void PedalScript::DualBlinkerBtn() {
    Blinker(4);
}

void PedalScript::GearBtn() {
    // GoBtn showing means a forward gear, so this press selects reverse. activeSelf is the
    // button's own flag, so hiding a parent panel does not lose the gear.
    bool toReverse = GoBtn->activeSelf();
    GoBtn->SetActive(!toReverse);
    AccBtn->SetActive(!toReverse);
    ComeBtn->SetActive(toReverse);
    RiverseBtn->SetActive(toReverse);
    // Only the light code and the sound change with the gear; Acceleration keeps its value until a
    // pedal is used.
    if (toReverse) {
        RLightType = 2;
        RiverseSound->Play();
    } else {
        RLightType = 1;
        RiverseSound->Stop();
    }
}

void PedalScript::HBrakeBtn() {
    // The button on show is the state: HBrakeOnBtn visible means the brake is released. Engaging
    // also hides BrakeBtn. The Breaks code is not written here.
    bool engage = HBrakeOnBtn->activeSelf();
    HBrakeOnBtn->SetActive(!engage);
    BrakeBtn->SetActive(!engage);
    HbrakeReleaseBtn->SetActive(engage);
}

void PedalScript::EngyneBtn() {
    // EnStartBtn visible means the engine is off. Starting reveals the driving controls and hides
    // ManBtn, so that button is offered only while the engine is stopped. ENSound is not written
    // here.
    bool start = EnStartBtn->activeSelf();
    EnStartBtn->SetActive(!start);
    ManBtn->SetActive(!start);
    EnStopBtn->SetActive(start);
    Controllers->SetActive(start);
}

// Views 1 to 8 in a ring; from anything else (0 shows view 2, 10 is walking) to view 3.
void PedalScript::CamBtn() {
    if (CamType >= 1 && CamType <= 7)
        CamType = CamType + 1;
    else if (CamType == 8)
        CamType = 1;
    else
        CamType = 3;
}
void PedalScript::ManOn() {
    // The same view that People::CarBtn returns to.
    CamType = 1;
}
void PedalScript::OllOff() {
    // The code People uses for walking mode; a CamBtn press from here goes to view 3.
    CamType = 10;
}
void PedalScript::Ok() {}

void PedalScript::PlayHorn(int pick) {
    // The order fixes what each pick means: HornBtnOne passes 0 and MainHornPlay 5, so moving an
    // entry changes which horn a button sounds. A pick outside 0 to 5 matches no entry and stops
    // all six.
    const AudioRef* horns[] = {&HornOne, &HornTwo, &HornThree, &HornFore, &HornFive, &HornMain};
    for (int i = 0; i < 6; ++i)
        if (i == pick)
            (*horns[i])->Play();
        else
            (*horns[i])->Stop();
}
void PedalScript::HornBtnOne() {
    PlayHorn(0);
}
void PedalScript::HornBtnTwo() {
    PlayHorn(1);
}
void PedalScript::HornBtnThree() {
    PlayHorn(2);
}
void PedalScript::HornBtnFore() {
    PlayHorn(3);
}
void PedalScript::HornBtnFive() {
    PlayHorn(4);
}
void PedalScript::MainHornPlay() {
    PlayHorn(5);
}
void PedalScript::MainHornStop() {
    // Matches no horn, so this also silences one started by another horn button.
    PlayHorn(-1);
}

void PedalScript::ControlHideBtn() {
    // Read before the change because WaterMark takes over the old state. Exactly one of the two is
    // on afterwards, even if both were on before.
    bool shown = MainPanel->activeSelf();
    MainPanel->SetActive(!shown);
    WaterMark->SetActive(shown);
}
void PedalScript::PanelBtn() {
    bool shown = SidePanel->activeSelf();
    SidePanel->SetActive(!shown);
    // Shown just when the side panel is hidden, which leaves a button on screen to bring it back.
    RestoreBtn->SetActive(shown);
}

void PedalScript::Restart() {
    // Reloads the scene being played. The shared codes are static and are not reset here.
    engine::LoadScene(engine::TheEngine().ActiveSceneIndex());
}

}  // namespace game
