/*
 * Turns cabin button presses into shared integer codes, and switches buttons and sounds to match.
 * Start first brings codes left over from an earlier scene into the range the buttons expect.
 * Update then derives the rain overlay and the side view buttons from the current codes each
 * frame. Slower actions, such as starting the engine or opening the deck, are chains of Invoke
 * calls that write their code only when the delay ends.
 */
#include "driving/Keys.h"

#include "driving/BackWheel.h"
#include "driving/ManScript.h"
#include "frontend/HomeScript.h"
#include "game/BusOnegarajState.h"
#include "game/DepartureCycleState.h"

namespace game {

void Keys::Describe(ClassInfo<Keys>& c) {
    c.Field("GoButton", &Keys::GoButton)
        .Field("ComeButton", &Keys::ComeButton)
        .Field("AccBtn", &Keys::AccBtn)
        .Field("RevBtn", &Keys::RevBtn)
        .Field("HidePanel", &Keys::HidePanel)
        .Field("HidePanelButton", &Keys::HidePanelButton)
        .Field("EngStartBtn", &Keys::EngStartBtn)
        .Field("EngStopBtn", &Keys::EngStopBtn)
        .Field("ControlsSet", &Keys::ControlsSet)
        .Field("ManBtn", &Keys::ManBtn)
        .Field("HbrakeOn", &Keys::HbrakeOn)
        .Field("HbrakeOff", &Keys::HbrakeOff)
        .Field("BrakePedal", &Keys::BrakePedal)
        .Field("HBrakeWarning", &Keys::HBrakeWarning)
        .Field("CamEightBtn", &Keys::CamEightBtn)
        .Field("CamNineBtn", &Keys::CamNineBtn)
        .Field("CanvasRain", &Keys::CanvasRain)
        .Field("Panel", &Keys::Panel)
        .Field("WaterMark", &Keys::WaterMark)
        .Field("RevTone", &Keys::RevTone)
        .Field("EngStartSound", &Keys::EngStartSound)
        .Field("EngStopSound", &Keys::EngStopSound)
        .Field("ShutterAudio", &Keys::ShutterAudio)
        .Field("DoorOpenWav", &Keys::DoorOpenWav)
        .Field("DoorCloseWav", &Keys::DoorCloseWav)
        .Field("BlinkerWav", &Keys::BlinkerWav)
        .Field("WarningAudio", &Keys::WarningAudio)
        .Field("HornOne", &Keys::HornOne)
        .Field("HornTwo", &Keys::HornTwo)
        .Field("HornThree", &Keys::HornThree)
        .Field("HornFour", &Keys::HornFour)
        .Field("HornFive", &Keys::HornFive)
        .Field("HornSix", &Keys::HornSix)
        .Field("HornSeven", &Keys::HornSeven)
        .Field("HornEight", &Keys::HornEight)
        .Field("HornNine", &Keys::HornNine)
        .Field("HornTen", &Keys::HornTen)
        .Field("HornEleven", &Keys::HornEleven)
        .Field("HornTwelwe", &Keys::HornTwelwe)
        .Field("Loading", &Keys::Loading)
        .Field("AutoDep", &Keys::AutoDep)
        .Field("ManualDep", &Keys::ManualDep)
        .Field("RainImage", &Keys::RainImage)
        .Field("SteeringMod", &Keys::SteeringMod)
        .Field("SteeringWheel", &Keys::SteeringWheel)
        .Field("LeftArrow", &Keys::LeftArrow)
        .Field("RightArrow", &Keys::RightArrow)
        .Field("Sensor", &Keys::Sensor)
        .Field("OneHorn", &Keys::OneHorn)
        .Field("TwoHorn", &Keys::TwoHorn)
        .Field("ThreeHorn", &Keys::ThreeHorn);
    // Every method that Invoke names by string is listed here beside the button operations; a
    // rename has to change the method, this entry and the string together.
    c.Op("AccOn", &Keys::AccOn)
        .Op("AccOff", &Keys::AccOff)
        .Op("RevOn", &Keys::RevOn)
        .Op("RevOff", &Keys::RevOff)
        .Op("BrakeOn", &Keys::BrakeOn)
        .Op("BrakeOff", &Keys::BrakeOff)
        .Op("GearButton", &Keys::GearButton)
        .Op("HandBrakeOn", &Keys::HandBrakeOn)
        .Op("HandBrakeOff", &Keys::HandBrakeOff)
        .Op("BrakePedalCheck", &Keys::BrakePedalCheck)
        .Op("HbrakeWarningOff", &Keys::HbrakeWarningOff)
        .Op("EngStart", &Keys::EngStart)
        .Op("EnOne", &Keys::EnOne)
        .Op("EnTwo", &Keys::EnTwo)
        .Op("EnThree", &Keys::EnThree)
        .Op("EnFore", &Keys::EnFore)
        .Op("EngStartTwo", &Keys::EngStartTwo)
        .Op("EngStartThree", &Keys::EngStartThree)
        .Op("EngStop", &Keys::EngStop)
        .Op("StartCheck", &Keys::StartCheck)
        .Op("LeftBlinkerBtn", &Keys::LeftBlinkerBtn)
        .Op("RightBlinkerBtn", &Keys::RightBlinkerBtn)
        .Op("DualSignalBtn", &Keys::DualSignalBtn)
        .Op("HeadLightBtn", &Keys::HeadLightBtn)
        .Op("HedSignal", &Keys::HedSignal)
        .Op("HedOn", &Keys::HedOn)
        .Op("HedOf", &Keys::HedOf)
        .Op("LedBtn", &Keys::LedBtn)
        .Op("InLightBtn", &Keys::InLightBtn)
        .Op("DhandBtn", &Keys::DhandBtn)
        .Op("SignalHandRelease", &Keys::SignalHandRelease)
        .Op("DoorBtn", &Keys::DoorBtn)
        .Op("ShutterBtn", &Keys::ShutterBtn)
        .Op("ShutterAction", &Keys::ShutterAction)
        .Op("DriverDoorBtn", &Keys::DriverDoorBtn)
        .Op("DoorOpen", &Keys::DoorOpen)
        .Op("DekyBtn", &Keys::DekyBtn)
        .Op("DekyOpen", &Keys::DekyOpen)
        .Op("HornOnePlay", &Keys::HornOnePlay)
        .Op("HornOneStop", &Keys::HornOneStop)
        .Op("HornTwoPlay", &Keys::HornTwoPlay)
        .Op("HornTwoStop", &Keys::HornTwoStop)
        .Op("HornThreePlay", &Keys::HornThreePlay)
        .Op("HornThreeStop", &Keys::HornThreeStop)
        .Op("WiperBtn", &Keys::WiperBtn)
        .Op("WisilBtn", &Keys::WisilBtn)
        .Op("CameraBtn", &Keys::CameraBtn)
        .Op("CamEightOn", &Keys::CamEightOn)
        .Op("CamNineOn", &Keys::CamNineOn)
        .Op("CamEightOf", &Keys::CamEightOf)
        .Op("CamNineOf", &Keys::CamNineOf)
        .Op("CamEights", &Keys::CamEights)
        .Op("CamOnes", &Keys::CamOnes)
        .Op("ManBtnPress", &Keys::ManBtnPress)
        .Op("Busbtnpress", &Keys::Busbtnpress)
        .Op("GetPasOn", &Keys::GetPasOn)
        .Op("GetPasOff", &Keys::GetPasOff)
        .Op("DropPasOn", &Keys::DropPasOn)
        .Op("DropPasOff", &Keys::DropPasOff)
        .Op("HideBtn", &Keys::HideBtn)
        .Op("EyeBtn", &Keys::EyeBtn)
        .Op("LoadOk", &Keys::LoadOk);
}

namespace {
// A two-valued control that keeps `kept` and folds every other value to `other`.
void Fold(Shared<int>& v, int kept, int other) {
    v = v == kept ? kept : other;
}
}  // namespace

void Keys::Start() {
    // The loading screen stays up for five seconds, whatever else Start does.
    Invoke("LoadOk", 5);

    SteeringMod = HomeScript::SteerMode;
    // Mode 2 shows the arrows and mode 3 the sensor; any other value falls back to the wheel, so
    // there is always one way to steer.
    SteeringWheel->SetActive(SteeringMod != 2 && SteeringMod != 3);
    LeftArrow->SetActive(SteeringMod == 2);
    RightArrow->SetActive(SteeringMod == 2);
    Sensor->SetActive(SteeringMod == 3);

    ApplyRainOverlay();

    Wisil = Prefs().GetInt("Wisil");

    // Only 1 counts as running. The 2 that EngStop writes becomes 0 here, while an engine left
    // running keeps its controls without a new start.
    bool running = Eng == 1;
    if (!running) Eng = 0;
    EngStartBtn->SetActive(!running);
    ManBtn->SetActive(!running);
    ControlsSet->SetActive(running);

    // These six keep 2 and turn the rest into 1: a code of 0 becomes 1, and a 2 from the previous
    // scene stays.
    for (Shared<int>* v : {&Deky, &Wpr, &DoorMod, &InLightMod, &LedMod, &HedMod}) Fold(*v, 2, 1);
    // The driver's door is the other way round: DoorOpen writes 1 for open, so an unknown code
    // ends as 2, closed.
    Fold(DriverDoorMod, 1, 2);
    // Both hands begin at the value their release writes, so a press cut short by a scene change
    // does not leave a hand raised.
    Hhand = 1;
    Dhand = 1;

    // The further views survive a scene load; start, side and walking views do not.
    bool furtherView = Cam >= 2 && Cam <= 6;
    // This resets 0 from the engine start, 8 and 9 from the side views and 10 from walking.
    if (!furtherView) Cam = 1;
    ShowSideViewButtons(!furtherView);

    Fold(ShutterMod, 1, 2);
    // Even codes are on and odd codes off, in pairs for left, right and both; a valid code is kept
    // as it is.
    if (BlinkerMod < 1 || BlinkerMod > 6) BlinkerMod = 1;
}

// Many operations write Cam without touching the overlay or the buttons, so both are worked out
// again here. EngStart, for one, sets Cam to 0 and relies on this to hide the side view buttons.
void Keys::Update() {
    ApplyRainOverlay();
    ShowSideViewButtons(Cam == 1 || Cam == 8 || Cam == 9);
}

void Keys::ApplyRainOverlay() {
    AutoDep = DepartureCycleState::AutoDeparture;
    ManualDep = DepartureCycleState::ManualDeparture;
    // Rain needs a departure code of 4 to 7 or a manual code of 2, and the overlay also needs view
    // 2, 5 or 6. With AutoDep 5 it shows in view 2 but not in view 3.
    bool rainy = (AutoDep >= 4 && AutoDep <= 7) || ManualDep == 2;
    bool windscreenView = Cam == 2 || Cam == 5 || Cam == 6;
    RainImage->SetActive(rainy && windscreenView);
}

void Keys::ShowSideViewButtons(bool shown) {
    CamEightBtn->SetActive(shown);
    CamNineBtn->SetActive(shown);
}

// Acc is 1 for forward and 3 for reverse, and releasing either pedal writes 2. EngStop and
// EngStartTwo use the same variable for 5 and 6.
void Keys::AccOn() {
    Acc = 1;
}
void Keys::AccOff() {
    Acc = 2;
}
void Keys::RevOn() {
    Acc = 3;
}
void Keys::RevOff() {
    Acc = 2;
}
void Keys::BrakeOn() {
    Brk = 1;
}
void Keys::BrakeOff() {
    Brk = 2;
}

void Keys::GearButton() {
    // Read before any button changes, since GoButton's visibility is what tells the current gear.
    // A visible GoButton means this press selects reverse, with rl 1 and the reverse tone;
    // otherwise rl becomes 2.
    bool toReverse = GoButton->activeSelf();
    GoButton->SetActive(!toReverse);
    AccBtn->SetActive(!toReverse);
    ComeButton->SetActive(toReverse);
    RevBtn->SetActive(toReverse);
    if (toReverse) {
        RevTone->Play();
        rl = 1;
    } else {
        RevTone->Stop();
        rl = 2;
    }
}

// The handbrake has no code of its own: hiding the brake pedal is what records that it is on, and
// BrakePedalCheck reads exactly that.
void Keys::HandBrakeOn() {
    BrakePedal->SetActive(false);
    HbrakeOn->SetActive(false);
    HbrakeOff->SetActive(true);
}

void Keys::HandBrakeOff() {
    BrakePedal->SetActive(true);
    HbrakeOn->SetActive(true);
    HbrakeOff->SetActive(false);
}

void Keys::BrakePedalCheck() {
    // A visible pedal means the handbrake is off, so there is nothing to warn about.
    if (BrakePedal->activeSelf()) return;
    HBrakeWarning->SetActive(true);
    WarningAudio->Play();
    Invoke("HbrakeWarningOff", 1);
}

void Keys::HbrakeWarningOff() {
    HBrakeWarning->SetActive(false);
}

// Timeline from the press: at 0 s Cam is 0 and the sound starts, at 1 s the oil lamp lights, at 5
// s EngStartTwo sets the engine running and the lamp begins its flicker, and at 6 s Cam returns to
// 1. The delays are separate, so changing one means checking the others.
void Keys::EngStart() {
    EngStartBtn->SetActive(false);
    Cam = 0;
    EngStartSound->Play();
    Invoke("EngStartTwo", 5);
    Invoke("EnOne", 1);
}

// The oil lamp lights a second after the key turns, then flickers once as the engine catches.
void Keys::EnOne() {
    OilBulb = 1;
    // Four seconds on top of the first one bring the lamp change to the same moment as
    // EngStartTwo, 5 s after the press.
    Invoke("EnTwo", 4);
}
void Keys::EnTwo() {
    OilBulb = 2;
    Invoke("EnThree", 0.05f);
}
void Keys::EnThree() {
    OilBulb = 1;
    Invoke("EnFore", 0.05f);
}
void Keys::EnFore() {
    OilBulb = 2;
}

void Keys::EngStartTwo() {
    ManBtn->SetActive(false);
    EngStopBtn->SetActive(true);
    ControlsSet->SetActive(true);
    // Eng becomes 1 only here, so whatever reads it sees no running engine during the five seconds
    // of starting.
    Eng = 1;
    Acc = 6;
    Invoke("EngStartThree", 1);
}

void Keys::EngStartThree() {
    Cam = 1;
}

void Keys::EngStop() {
    EngStopSound->Play();
    EngStopBtn->SetActive(false);
    ControlsSet->SetActive(false);
    EngStartBtn->SetActive(true);
    ManBtn->SetActive(true);
    // A stopped engine is 2, not 0; Start and StartCheck treat both as not running and rewrite 2
    // to 0.
    Eng = 2;
    Acc = 5;
    // The drive train silences its engine sounds; a cabin scene without one has nothing to stop.
    if (BackWheel* driveTrain = engine::FindObjectOfType<BackWheel>()) driveTrain->EngStop();
}

// Repeats the engine part of Start, but leaves ManBtn as it is.
void Keys::StartCheck() {
    bool running = Eng == 1;
    if (!running) Eng = 0;
    EngStartBtn->SetActive(!running);
    ControlsSet->SetActive(running);
}

void Keys::Blinker(int on, int off) {
    // All three indicators share one code, so switching one on replaces another: with left on (2),
    // the right button gives 4, and pressing it again gives 3.
    if (BlinkerMod == on) {
        BlinkerMod = off;
        BlinkerWav->Stop();
    } else {
        BlinkerMod = on;
        BlinkerWav->Play();
    }
}

void Keys::LeftBlinkerBtn() {
    Blinker(2, 1);
}
void Keys::RightBlinkerBtn() {
    Blinker(4, 3);
}
void Keys::DualSignalBtn() {
    Blinker(6, 5);
}

void Keys::HeadLightBtn() {
    HedMod = HedMod == 1 ? 2 : 1;
}

// A flash: the lights flip for 0.2 s and flip back.
void Keys::HedSignal() {
    // Each branch schedules the value to restore rather than another toggle: lights at 1 go to 2
    // and HedOf writes 1, while lights at 2 go to 1 and HedOn writes 2.
    if (HedMod == 1) {
        HedMod = 2;
        Invoke("HedOf", 0.2f);
    } else {
        HedMod = 1;
        Invoke("HedOn", 0.2f);
    }
}
void Keys::HedOn() {
    HedMod = 2;
}
void Keys::HedOf() {
    HedMod = 1;
}

void Keys::LedBtn() {
    // Any code but 2 switches on here, whereas HeadLightBtn turns any code but 1 into 1; after the
    // folding in Start only 1 and 2 occur, so both are plain toggles.
    LedMod = LedMod == 2 ? 1 : 2;
}
void Keys::InLightBtn() {
    InLightMod = InLightMod == 2 ? 1 : 2;
}

void Keys::DhandBtn() {
    // The hand moves for 0.2 s per press and needs no release event.
    Dhand = 2;
    Invoke("SignalHandRelease", 0.2f);
}
void Keys::SignalHandRelease() {
    Dhand = 1;
}

void Keys::DoorBtn() {
    DoorMod = DoorMod == 2 ? 1 : 2;
}

// The shutter moves for 2.5 s; every press toggles once when its own run ends.
void Keys::ShutterBtn() {
    ShutterAudio->Play();
    Invoke("ShutterAction", 2.5f);
}
void Keys::ShutterAction() {
    // The code is read when the delay ends, not at the press. From 2, presses at 0 s and 1 s give
    // 1 at 2.5 s and 2 again at 3.5 s.
    ShutterMod = ShutterMod == 1 ? 2 : 1;
}

void Keys::DriverDoorBtn() {
    // Closing takes effect at once, while opening plays its sound and waits a second before
    // DoorOpen changes the code.
    if (DriverDoorMod == 1) {
        DriverDoorMod = 2;
        DoorCloseWav->Play();
    } else {
        DoorOpenWav->Play();
        Invoke("DoorOpen", 1);
    }
}
void Keys::DoorOpen() {
    DriverDoorMod = 1;
}

void Keys::DekyBtn() {
    // For the deck 1 is closed and 2 open, the reverse of the driver's door. Opening takes 2.5 s
    // with the shutter sound; closing is immediate.
    if (Deky == 1) {
        ShutterAudio->Play();
        Invoke("DekyOpen", 2.5f);
    } else {
        Deky = 1;
        DoorCloseWav->Play();
    }
}
void Keys::DekyOpen() {
    Deky = 2;
}

// Choice 3 gives pick 2, the third sound of the group, while 0 or 7 gives pick 0. Stopping the
// other three keeps an earlier choice from sounding on.
void Keys::PlayHorn(int choice, const AudioRef (&group)[4]) {
    Hhand = 2;
    // Choices 2 to 4 pick the second to fourth sound; anything else the first.
    int pick = choice >= 2 && choice <= 4 ? choice - 1 : 0;
    for (int i = 0; i < 4; ++i)
        if (i == pick)
            group[i]->Play();
        else
            group[i]->Stop();
}

void Keys::StopHorn(const AudioRef (&group)[4]) {
    Hhand = 1;
    // All four are stopped, so the release works without knowing which one the press picked.
    for (const AudioRef& horn : group) horn->Stop();
}

void Keys::HornOnePlay() {
    // The choice is fetched at each press, so a change made in between is heard at the next one.
    OneHorn = BusOnegarajState::oneHorn;
    PlayHorn(OneHorn, {HornOne, HornTwo, HornThree, HornFour});
}
void Keys::HornOneStop() {
    StopHorn({HornOne, HornTwo, HornThree, HornFour});
}
void Keys::HornTwoPlay() {
    TwoHorn = BusOnegarajState::twoHorn;
    PlayHorn(TwoHorn, {HornFive, HornSix, HornSeven, HornEight});
}
void Keys::HornTwoStop() {
    StopHorn({HornFive, HornSix, HornSeven, HornEight});
}
void Keys::HornThreePlay() {
    ThreeHorn = BusOnegarajState::threeHorn;
    PlayHorn(ThreeHorn, {HornNine, HornTen, HornEleven, HornTwelwe});
}
void Keys::HornThreeStop() {
    StopHorn({HornNine, HornTen, HornEleven, HornTwelwe});
}

void Keys::WiperBtn() {
    Wpr = Wpr == 1 ? 2 : 1;
}

void Keys::WisilBtn() {
    // The stored value is the starting point, not the shared code; anything but 1, such as a
    // missing setting, becomes 1. Writing it back lets Start load it again.
    Wisil = Prefs().GetInt("Wisil");
    Wisil = Wisil == 1 ? 2 : 1;
    Prefs().SetInt("Wisil", Wisil);
}

void Keys::CameraBtn() {
    // The button cycles through 1 to 6 and back to 1. With Cam at 0, 8, 9 or 10 it does nothing,
    // so it cannot break into the engine start, a side view or walking.
    if (Cam >= 1 && Cam <= 5) {
        Cam = Cam + 1;
        ShowSideViewButtons(false);
    } else if (Cam == 6) {
        Cam = 1;
        ShowSideViewButtons(true);
    }
}

void Keys::CamEightOn() {
    Cam = 8;
}
void Keys::CamNineOn() {
    Cam = 9;
}
void Keys::CamEightOf() {
    Cam = 1;
}
void Keys::CamNineOf() {
    Cam = 1;
}
void Keys::CamEights() {
    Cam = 8;
}
void Keys::CamOnes() {
    Cam = 1;
}

void Keys::ManBtnPress() {
    // The view changes to 10 even in a scene without a ManScript.
    if (ManScript* man = engine::FindObjectOfType<ManScript>()) man->ManButton();
    Cam = 10;
}
void Keys::Busbtnpress() {
    Cam = 1;
}

void Keys::GetPasOn() {
    GetPas = 1;
    // Passenger stops write the same DoorMod as the door button, so a DoorBtn press after this
    // closes the door while GetPas stays 1.
    DoorMod = 2;
}
void Keys::GetPasOff() {
    GetPas = 2;
    DoorMod = 1;
}
void Keys::DropPasOn() {
    DropPas = 1;
    DoorMod = 2;
}
void Keys::DropPasOff() {
    DropPas = 2;
    DoorMod = 1;
}

void Keys::HideBtn() {
    // The panel's own state decides both objects, so exactly one of the panel and its button shows
    // after a press.
    bool shown = HidePanel->activeSelf();
    HidePanel->SetActive(!shown);
    HidePanelButton->SetActive(shown);
}

void Keys::EyeBtn() {
    bool shown = Panel->activeSelf();
    Panel->SetActive(!shown);
    // The watermark appears only in place of the hidden panel.
    WaterMark->SetActive(shown);
}

void Keys::LoadOk() {
    Loading->SetActive(false);
}

}  // namespace game
