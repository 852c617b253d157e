/*
 * Turns presses on a bus's button panel into objects shown or hidden and sounds played or stopped.
 * The toggles read whether an object is active at that moment and flip it. The wiper, head light,
 * LED, door and view buttons also write a shared number, which Start reads to put the objects
 * back, with 0 meaning that nothing was recorded. Start and, once a view number is known, CamBtn
 * go through ShowView, which sets the six view objects and the two flags from the kViews table.
 */
#include "driving/ButtonSetup.h"

namespace game {

// The shared records WP, HD, LT, DR and CamType are not listed as fields; they are statics that
// carry their own names in the header.
void ButtonSetup::Describe(ClassInfo<ButtonSetup>& c) {
    c.Field("Acceleraator", &ButtonSetup::Acceleraator)
        .Field("Riverse", &ButtonSetup::Riverse)
        .Field("GearD", &ButtonSetup::GearD)
        .Field("GearR", &ButtonSetup::GearR)
        .Field("RiverseSound", &ButtonSetup::RiverseSound)
        .Field("Hbrake", &ButtonSetup::Hbrake)
        .Field("HbrakeRelease", &ButtonSetup::HbrakeRelease)
        .Field("Brake", &ButtonSetup::Brake)
        .Field("StartBtn", &ButtonSetup::StartBtn)
        .Field("StopBrn", &ButtonSetup::StopBrn)
        .Field("Man", &ButtonSetup::Man)
        .Field("EngineSound", &ButtonSetup::EngineSound)
        .Field("Cam1", &ButtonSetup::Cam1)
        .Field("Cam2", &ButtonSetup::Cam2)
        .Field("Cam3", &ButtonSetup::Cam3)
        .Field("Cam4", &ButtonSetup::Cam4)
        .Field("Cam5", &ButtonSetup::Cam5)
        .Field("Cam6", &ButtonSetup::Cam6)
        .Field("HeadLights", &ButtonSetup::HeadLights)
        .Field("BrakeLights", &ButtonSetup::BrakeLights)
        .Field("RiverseLights", &ButtonSetup::RiverseLights)
        .Field("SignalLeft", &ButtonSetup::SignalLeft)
        .Field("SignalRight", &ButtonSetup::SignalRight)
        .Field("SignalSound", &ButtonSetup::SignalSound)
        .Field("Led", &ButtonSetup::Led)
        .Field("DoorOpen", &ButtonSetup::DoorOpen)
        .Field("DoorClose", &ButtonSetup::DoorClose)
        .Field("MiniPanel", &ButtonSetup::MiniPanel)
        .Field("RollUp", &ButtonSetup::RollUp)
        .Field("Horn", &ButtonSetup::Horn)
        .Field("Horn1", &ButtonSetup::Horn1)
        .Field("Horn2", &ButtonSetup::Horn2)
        .Field("Horn3", &ButtonSetup::Horn3)
        .Field("Horn4", &ButtonSetup::Horn4)
        .Field("Horn5", &ButtonSetup::Horn5)
        .Field("MainCamera", &ButtonSetup::MainCamera)
        .Field("PlayeFollowCamera", &ButtonSetup::PlayeFollowCamera)
        .Field("Capsule", &ButtonSetup::Capsule)
        .Field("UICanvas", &ButtonSetup::UICanvas)
        .Field("ControlCanvas", &ButtonSetup::ControlCanvas)
        .Field("ManPlace", &ButtonSetup::ManPlace)
        .Field("BusCam", &ButtonSetup::BusCam)
        .Field("DJ", &ButtonSetup::DJ)
        .Field("Wiper", &ButtonSetup::Wiper)
        .Field("JoyOne", &ButtonSetup::JoyOne)
        .Field("JoyTwo", &ButtonSetup::JoyTwo)
        .Field("GameLogo", &ButtonSetup::GameLogo)
        .Field("BusKey", &ButtonSetup::BusKey)
        .Field("Flag1", &ButtonSetup::Flag1)
        .Field("Flag2", &ButtonSetup::Flag2)
        .Field("Charactors", &ButtonSetup::Charactors);
    c.Op("GearDBtn", &ButtonSetup::GearDBtn)
        .Op("GearRBtn", &ButtonSetup::GearRBtn)
        .Op("HbrakeBtn", &ButtonSetup::HbrakeBtn)
        .Op("HbrakeReleseBtn", &ButtonSetup::HbrakeReleseBtn)
        .Op("StartButton", &ButtonSetup::StartButton)
        .Op("StopButton", &ButtonSetup::StopButton)
        .Op("Eplay", &ButtonSetup::Eplay)
        .Op("Estop", &ButtonSetup::Estop)
        .Op("BrakeOn", &ButtonSetup::BrakeOn)
        .Op("BrakeOff", &ButtonSetup::BrakeOff)
        .Op("RiversOn", &ButtonSetup::RiversOn)
        .Op("RiversOff", &ButtonSetup::RiversOff)
        .Op("HeadSignalOn", &ButtonSetup::HeadSignalOn)
        .Op("HeadSignalOff", &ButtonSetup::HeadSignalOff)
        .Op("HeadLightBtn", &ButtonSetup::HeadLightBtn)
        .Op("LedBtn", &ButtonSetup::LedBtn)
        .Op("WiperBtn", &ButtonSetup::WiperBtn)
        .Op("DoorBtn", &ButtonSetup::DoorBtn)
        .Op("SignalLeftBtn", &ButtonSetup::SignalLeftBtn)
        .Op("SignalRightBtn", &ButtonSetup::SignalRightBtn)
        .Op("DualSignalBtn", &ButtonSetup::DualSignalBtn)
        .Op("HornPlay", &ButtonSetup::HornPlay)
        .Op("HornStop", &ButtonSetup::HornStop)
        .Op("HornOnePlay", &ButtonSetup::HornOnePlay)
        .Op("HornTwoPlay", &ButtonSetup::HornTwoPlay)
        .Op("HorntreePlay", &ButtonSetup::HorntreePlay)
        .Op("HornForePlay", &ButtonSetup::HornForePlay)
        .Op("HornFivePlay", &ButtonSetup::HornFivePlay)
        .Op("RollBtn", &ButtonSetup::RollBtn)
        .Op("DjOn", &ButtonSetup::DjOn)
        .Op("EyeBtn", &ButtonSetup::EyeBtn)
        .Op("ManBtn", &ButtonSetup::ManBtn)
        .Op("BusBtn", &ButtonSetup::BusBtn)
        .Op("CamBtn", &ButtonSetup::CamBtn);
}

namespace {
// Which flag a view shows: the other one is hidden; Untouched leaves both as they are.
enum class Flags { None, One, Two, Untouched };

// One row ties a view number to its set-up object. The flag has two columns because a view can
// look different on arrival: view 5 shows Flag1 at scene start but neither flag when the button
// steps to it.
struct View {
    int camType;
    ObjectRef ButtonSetup::*setup;
    Flags atStart;   // shown when a scene starts in this view
    Flags byButton;  // shown when the view button steps here from the view before
};

// The second bus's views: the stored view number and the set-up that shows it.
const View kViews[] = {
    {1, &ButtonSetup::Cam6, Flags::None, Flags::None},
    {2, &ButtonSetup::Cam1, Flags::Two, Flags::Two},
    {3, &ButtonSetup::Cam2, Flags::One, Flags::One},
    {4, &ButtonSetup::Cam3, Flags::One, Flags::One},
    {5, &ButtonSetup::Cam4, Flags::One, Flags::None},
    {6, &ButtonSetup::Cam5, Flags::Two, Flags::Two},
};

// An object recorded as 1 shown and 2 hidden; 0 (never recorded) leaves it as the scene has it.
void Restore(const ObjectRef& object, int record) {
    // Two separate tests rather than an else, so that 0 falls through both and changes nothing.
    if (record == 1) object->SetActive(true);
    if (record == 2) object->SetActive(false);
}
}  // namespace

void ButtonSetup::Start() {
    Restore(Wiper, WP);
    Restore(HeadLights, HD);
    Restore(Led, LT);
    // DR has its own code, 1 closed and 2 open, and drives three objects at once, so it cannot go
    // through Restore.
    if (DR == 1 || DR == 2) {
        bool open = DR == 2;
        DoorOpen->SetActive(open);
        Charactors->SetActive(open);
        DoorClose->SetActive(!open);
    }
    // A view number never stored leaves the scene's own view.
    if (CamType >= 1 && CamType <= 6) ShowView(CamType, false);
}

// Callers must pass a number from 1 to 6. Any other number would match no row, hiding all six
// set-ups and leaving the flags alone.
void ButtonSetup::ShowView(int camType, bool fromButton) {
    Flags flags = Flags::Untouched;
    for (const View& v : kViews) {
        (this->*v.setup)->SetActive(v.camType == camType);
        // The button and the scene start read different columns of the same row.
        if (v.camType == camType) flags = fromButton ? v.byButton : v.atStart;
    }
    if (flags == Flags::Untouched) return;
    // Setting both flags each time clears the one left by the view before; Flags::None hides both.
    Flag1->SetActive(flags == Flags::One);
    Flag2->SetActive(flags == Flags::Two);
}

void ButtonSetup::CamBtn() {
    if (CamType >= 1 && CamType <= 6) {
        // Steps on by one and wraps: 3 gives 4, and 6 gives 6 % 6 + 1 = 1. The new number is
        // recorded before it is shown, so the next scene opens on it.
        CamType = CamType % 6 + 1;
        ShowView(CamType, true);
    } else {
        // A fresh scene steps to view 2 without touching the flags.
        CamType = 2;
        // Repeats the loop instead of calling ShowView(2, true), which would show Flag2 and hide
        // Flag1.
        for (const View& v : kViews) (this->*v.setup)->SetActive(v.camType == 2);
    }
}

// The pressed gear button gives way to the other one, and the pedal changes with it: GearD goes
// with Acceleraator, GearR with Riverse. GearRBtn undoes each step, including the reverse sound.
void ButtonSetup::GearDBtn() {
    GearD->SetActive(false);
    Acceleraator->SetActive(false);
    GearR->SetActive(true);
    Riverse->SetActive(true);
    RiverseSound->Play();
}
void ButtonSetup::GearRBtn() {
    GearD->SetActive(true);
    Acceleraator->SetActive(true);
    GearR->SetActive(false);
    Riverse->SetActive(false);
    RiverseSound->Stop();
}

// Hbrake and HbrakeRelease take turns on screen, and the Brake object is shown only together with
// Hbrake.
void ButtonSetup::HbrakeBtn() {
    Hbrake->SetActive(false);
    Brake->SetActive(false);
    HbrakeRelease->SetActive(true);
}
void ButtonSetup::HbrakeReleseBtn() {
    Hbrake->SetActive(true);
    Brake->SetActive(true);
    HbrakeRelease->SetActive(false);
}

// The engine sound follows the key a second later.
void ButtonSetup::StartButton() {
    StartBtn->SetActive(false);
    Man->SetActive(false);
    StopBrn->SetActive(true);
    // Names the method as text, the same text under which Describe registers Eplay.
    Invoke("Eplay", 1);
    Acceleraator->SetActive(true);
    Brake->SetActive(true);
    // The panel comes back in forward gear, whichever gear was showing when StopButton ran.
    GearD->SetActive(true);
    GearR->SetActive(false);
}
void ButtonSetup::StopButton() {
    StartBtn->SetActive(true);
    Man->SetActive(true);
    StopBrn->SetActive(false);
    Acceleraator->SetActive(false);
    Brake->SetActive(false);
    // Either gear may be selected at this point, so the buttons and pedals of both are hidden and
    // the reverse sound is stopped too.
    GearD->SetActive(false);
    GearR->SetActive(false);
    Riverse->SetActive(false);
    RiverseSound->Stop();
    EngineSound->Stop();
}
void ButtonSetup::Eplay() {
    EngineSound->Play();
}
void ButtonSetup::Estop() {
    EngineSound->Stop();
}

void ButtonSetup::BrakeOn() {
    BrakeLights->SetActive(true);
}
void ButtonSetup::BrakeOff() {
    BrakeLights->SetActive(false);
}
void ButtonSetup::RiversOn() {
    RiverseLights->SetActive(true);
}
void ButtonSetup::RiversOff() {
    RiverseLights->SetActive(false);
}
// Shows the head lights without writing HD, so a later scene still restores what HeadLightBtn last
// recorded.
void ButtonSetup::HeadSignalOn() {
    HeadLights->SetActive(true);
}
void ButtonSetup::HeadSignalOff() {
    HeadLights->SetActive(false);
}

// Decides from the object's real state, not from the record, so the first press works while the
// record is still 0 and a press after HeadSignalOn flips what is on screen. An object that was
// shown is hidden and recorded as 2, which Restore later turns into hidden again.
void ButtonSetup::Switch(const ObjectRef& object, Shared<int>& record) {
    bool shown = object->activeSelf();
    object->SetActive(!shown);
    record = shown ? 2 : 1;
}
void ButtonSetup::HeadLightBtn() {
    Switch(HeadLights, HD);
}
void ButtonSetup::LedBtn() {
    Switch(Led, LT);
}
void ButtonSetup::WiperBtn() {
    Switch(Wiper, WP);
}

// DoorOpen alone decides the direction; Charactors follows it and DoorClose takes the opposite
// state.
void ButtonSetup::DoorBtn() {
    bool open = DoorOpen->activeSelf();
    DoorOpen->SetActive(!open);
    Charactors->SetActive(!open);
    DoorClose->SetActive(open);
    // Here open is the state before the press, so doors that were open have just been closed and
    // are recorded as 1.
    DR = open ? 1 : 2;
}

// A press while the left lamp is lit turns both lamps off, even when both were lit as hazard
// lights. A press while only the right lamp is lit moves the signal over to the left.
// SignalRightBtn mirrors this.
void ButtonSetup::SignalLeftBtn() {
    if (SignalLeft->activeSelf()) {
        SignalLeft->SetActive(false);
        SignalRight->SetActive(false);
        SignalSound->Stop();
    } else {
        SignalLeft->SetActive(true);
        SignalRight->SetActive(false);
        SignalSound->Play();
    }
}
void ButtonSetup::SignalRightBtn() {
    if (SignalRight->activeSelf()) {
        SignalLeft->SetActive(false);
        SignalRight->SetActive(false);
        SignalSound->Stop();
    } else {
        SignalLeft->SetActive(false);
        SignalRight->SetActive(true);
        SignalSound->Play();
    }
}
void ButtonSetup::DualSignalBtn() {
    // One lit side is enough to count as on. With only the left lamp lit, the first press
    // therefore turns everything off and a second one lights both.
    bool any = SignalLeft->activeSelf() || SignalRight->activeSelf();
    SignalLeft->SetActive(!any);
    SignalRight->SetActive(!any);
    if (any)
        SignalSound->Stop();
    else
        SignalSound->Play();
}

// Horn is separate from the five that PlayHorn handles: it sounds until HornStop, and choosing
// another horn does not stop it.
void ButtonSetup::HornPlay() {
    Horn->Play();
}
void ButtonSetup::HornStop() {
    Horn->Stop();
}
// The pick counts from 0, so HornOnePlay passes 0 for Horn1 and HornFivePlay passes 4 for Horn5.
// The order of the array has to match.
void ButtonSetup::PlayHorn(int pick) {
    const AudioRef* horns[] = {&Horn1, &Horn2, &Horn3, &Horn4, &Horn5};
    for (int i = 0; i < 5; ++i)
        if (i == pick)
            (*horns[i])->Play();
        else
            (*horns[i])->Stop();
}
void ButtonSetup::HornOnePlay() {
    PlayHorn(0);
}
void ButtonSetup::HornTwoPlay() {
    PlayHorn(1);
}
void ButtonSetup::HorntreePlay() {
    PlayHorn(2);
}
void ButtonSetup::HornForePlay() {
    PlayHorn(3);
}
void ButtonSetup::HornFivePlay() {
    PlayHorn(4);
}

void ButtonSetup::RollBtn() {
    bool shown = MiniPanel->activeSelf();
    MiniPanel->SetActive(!shown);
    // RollUp gets the panel's earlier state, so exactly one of the two is visible after a press.
    RollUp->SetActive(shown);
}
void ButtonSetup::DjOn() {
    DJ->SetActive(!DJ->activeSelf());
}
// JoyOne's state decides for the whole group, so the other objects fall back into step with it
// even if they had drifted apart. The logo appears only while the controls are hidden.
void ButtonSetup::EyeBtn() {
    bool shown = JoyOne->activeSelf();
    JoyOne->SetActive(!shown);
    JoyTwo->SetActive(!shown);
    BusKey->SetActive(!shown);
    GameLogo->SetActive(shown);
}

// Hands control from the bus to the walking figure; BusBtn reverses it. The canvases are switched
// through their enabled flag, so their objects stay active.
void ButtonSetup::ManBtn() {
    ControlCanvas->enabled = false;
    UICanvas->enabled = true;
    MainCamera->SetActive(true);
    PlayeFollowCamera->SetActive(true);
    // Moved before it is activated, so the figure appears at ManPlace's current position and not
    // where it was last left.
    Capsule->SetPosition(ManPlace->position());
    Capsule->SetActive(true);
    BusCam->SetActive(false);
}
void ButtonSetup::BusBtn() {
    ControlCanvas->enabled = true;
    BusCam->SetActive(true);
    UICanvas->enabled = false;
    MainCamera->SetActive(false);
    PlayeFollowCamera->SetActive(false);
    // The figure is only hidden here; its position is set afresh by the next ManBtn.
    Capsule->SetActive(false);
}

}  // namespace game
