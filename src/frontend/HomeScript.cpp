/*
 * Drives the main menu: its settings pages, the marks showing the current choices, and the way
 * into the first region and the garage. The stored preferences are the reference: every frame they
 * are read back into the members and the marks are redrawn from those. A button therefore only
 * sets a member and stores it, and the next Update shows the result. Leaving the menu goes through
 * a loading panel and a timed call that loads the scene.
 */
#include "frontend/HomeScript.h"

#include "game/Scenes.h"

namespace game {

void HomeScript::Describe(ClassInfo<HomeScript>& c) {
    c.Field("LoadingPanel", &HomeScript::LoadingPanel)
        .Field("ConnectionImage", &HomeScript::ConnectionImage)
        .Field("Error", &HomeScript::Error)
        .Field("SettingsPanel", &HomeScript::SettingsPanel)
        .Field("GraphicsRed", &HomeScript::GraphicsRed)
        .Field("ControlsRed", &HomeScript::ControlsRed)
        .Field("VisualRed", &HomeScript::VisualRed)
        .Field("GraphicsPanel", &HomeScript::GraphicsPanel)
        .Field("ControlsPanel", &HomeScript::ControlsPanel)
        .Field("VisualPanel", &HomeScript::VisualPanel)
        .Field("GLowRed", &HomeScript::GLowRed)
        .Field("GMediumRed", &HomeScript::GMediumRed)
        .Field("GHighRed", &HomeScript::GHighRed)
        .Field("ROnRed", &HomeScript::ROnRed)
        .Field("ROffRed", &HomeScript::ROffRed)
        .Field("SteeringRed", &HomeScript::SteeringRed)
        .Field("ArrowRed", &HomeScript::ArrowRed)
        .Field("TiltRed", &HomeScript::TiltRed)
        .Field("LeftRed", &HomeScript::LeftRed)
        .Field("RightRed", &HomeScript::RightRed)
        .Field("OneRed", &HomeScript::OneRed)
        .Field("TwoRed", &HomeScript::TwoRed)
        .Field("ThreeRed", &HomeScript::ThreeRed)
        .Field("FourRed", &HomeScript::FourRed)
        .Field("FiveRed", &HomeScript::FiveRed)
        .Field("AutoRed", &HomeScript::AutoRed);
    // PlayOk, GarageOpen and DDDD are run by timers that name them as strings, so these names must
    // stay in step with the Invoke calls.
    c.Op("Play", &HomeScript::Play)
        .Op("TestPlay", &HomeScript::TestPlay)
        .Op("PlayOk", &HomeScript::PlayOk)
        .Op("GarageBtn", &HomeScript::GarageBtn)
        .Op("GarageOpen", &HomeScript::GarageOpen)
        .Op("DDDD", &HomeScript::DDDD)
        .Op("SettingOpenCloseBtn", &HomeScript::SettingOpenCloseBtn)
        .Op("GraphicsBtn", &HomeScript::GraphicsBtn)
        .Op("ControlsBtn", &HomeScript::ControlsBtn)
        .Op("VisualBtn", &HomeScript::VisualBtn)
        .Op("GLowBtn", &HomeScript::GLowBtn)
        .Op("GMediumBtn", &HomeScript::GMediumBtn)
        .Op("GHighBtn", &HomeScript::GHighBtn)
        .Op("ROnBtn", &HomeScript::ROnBtn)
        .Op("ROffBtn", &HomeScript::ROffBtn)
        .Op("SteeringBtn", &HomeScript::SteeringBtn)
        .Op("ArrowBtn", &HomeScript::ArrowBtn)
        .Op("TiltBtn", &HomeScript::TiltBtn)
        .Op("LeftMirrorBtn", &HomeScript::LeftMirrorBtn)
        .Op("RightMirrorBtn", &HomeScript::RightMirrorBtn)
        .Op("BtnOne", &HomeScript::BtnOne)
        .Op("BtnTwo", &HomeScript::BtnTwo)
        .Op("BtnThree", &HomeScript::BtnThree)
        .Op("BtnFour", &HomeScript::BtnFour)
        .Op("BtnFive", &HomeScript::BtnFive)
        .Op("BtnAuto", &HomeScript::BtnAuto);
}

void HomeScript::Start() {
    // Opens on the graphics page, whatever pages the scene data left active.
    SelectPage(1);
    ReadStore(true);
    DrawMarks();
}

// Passes false so that the quality level is not applied again on every frame.
void HomeScript::Update() {
    ReadStore(false);
    DrawMarks();
}

// Overwrites the members from the store, so a value set in a member but not stored is lost at the
// next frame.
void HomeScript::ReadStore(bool applyQuality) {
    DepartureType = Prefs().GetInt("DepartureType");
    GQuality = Prefs().GetInt("GQuality");
    if (applyQuality) {
        // Code 2 is level 1 and code 3 is level 2; any other code, 0 included, gives level 0.
        int level = GQuality == 2 ? 1 : GQuality == 3 ? 2 : 0;
        engine::TheEngine().SetQualityLevel(level, true);
    }
    RR = Prefs().GetInt("RR");
    SteerMode = Prefs().GetInt("SteerMode");
    LeftMirrorType = Prefs().GetInt("LMT");
    RightMirrortype = Prefs().GetInt("RMT");
    Departure = Prefs().GetInt("Departure");
}

void HomeScript::DrawMarks() {
    // Low takes every code except 2 and 3, matching the level chosen in ReadStore, so an unknown
    // code still lights a mark.
    GLowRed->SetActive(GQuality != 2 && GQuality != 3);
    GMediumRed->SetActive(GQuality == 2);
    GHighRed->SetActive(GQuality == 3);

    ROnRed->SetActive(RR != 2);
    ROffRed->SetActive(RR == 2);

    // The same rule as for quality: any mode other than 2 or 3 counts as steering by wheel.
    SteeringRed->SetActive(SteerMode != 2 && SteerMode != 3);
    ArrowRed->SetActive(SteerMode == 2);
    TiltRed->SetActive(SteerMode == 3);

    LeftRed->SetActive(LeftMirrorType != 2);
    RightRed->SetActive(RightMirrortype != 2);

    // Which departure mark is lit: automatic unless a fixed departure was chosen.
    ObjectRef lit = AutoRed;
    if (DepartureType == 1) {
        switch (Departure) {
            // Undoes the button numbering: the first button stores 5 and the second to fifth store
            // 1 to 4. Pressing the third stores 2, and case 2 lights ThreeRed.
            case 5:
                lit = OneRed;
                break;
            case 1:
                lit = TwoRed;
                break;
            case 2:
                lit = ThreeRed;
                break;
            case 3:
                lit = FourRed;
                break;
            case 4:
                lit = FiveRed;
                break;
            // A fixed choice with an unlisted code is shown like code 1.
            default:
                lit = TwoRed;
                break;
        }
    }
    // One pass lights the chosen mark and clears the others, so no earlier mark has to be
    // remembered.
    for (ObjectRef mark : {OneRed, TwoRed, ThreeRed, FourRed, FiveRed, AutoRed})
        mark->SetActive(mark == lit);
}

// Pages are 1 graphics, 2 controls and 3 visual. Setting each mark and panel from the same
// comparison keeps them paired and closes the page that was open.
void HomeScript::SelectPage(int page) {
    GraphicsRed->SetActive(page == 1);
    GraphicsPanel->SetActive(page == 1);
    ControlsRed->SetActive(page == 2);
    ControlsPanel->SetActive(page == 2);
    VisualRed->SetActive(page == 3);
    VisualPanel->SetActive(page == 3);
}

// Shows the notice with its sound and leaves DDDD to hide it four seconds later.
void HomeScript::NoConnection() {
    ConnectionImage->SetActive(true);
    Error->Play();
    Invoke("DDDD", 4);
}

// Without a network the menu stays and only the notice appears. Otherwise the loading panel shows
// for two seconds before PlayOk loads the scene.
void HomeScript::Play() {
    if (!NetworkReachable()) {
        NoConnection();
        return;
    }
    LoadingPanel->SetActive(true);
    Invoke("PlayOk", 2);
}

// The same start as Play, but without asking for a network.
void HomeScript::TestPlay() {
    LoadingPanel->SetActive(true);
    Invoke("PlayOk", 2);
}

void HomeScript::PlayOk() {
    engine::LoadScene(Scenes::kFirstRegion);
}

// Follows the same two paths as Play, with a wait of one second before the garage loads.
void HomeScript::GarageBtn() {
    if (!NetworkReachable()) {
        Error->Play();
        ConnectionImage->SetActive(true);
        Invoke("DDDD", 4);
        return;
    }
    LoadingPanel->SetActive(true);
    Invoke("GarageOpen", 1);
}

void HomeScript::GarageOpen() {
    engine::LoadScene(Scenes::kGarage);
}

void HomeScript::DDDD() {
    ConnectionImage->SetActive(false);
}

// Flips the panel's own active flag, so one button both opens and closes it.
void HomeScript::SettingOpenCloseBtn() {
    SettingsPanel->SetActive(!SettingsPanel->activeSelf());
}

void HomeScript::GraphicsBtn() {
    SelectPage(1);
}
void HomeScript::ControlsBtn() {
    SelectPage(2);
}
void HomeScript::VisualBtn() {
    SelectPage(3);
}

namespace {
// A setting button: shared state first, then its store key with the value just set.
void Choose(Shared<int>& setting, int value, const char* key) {
    setting = value;
    Prefs().SetInt(key, setting);
}
// The two-state mirror codes: 2 (off) becomes 1, anything else becomes 2.
int Toggled(int mirror) {
    return mirror == 2 ? 1 : 2;
}
}  // namespace

// Applies the level at once, because Update rereads the code without applying it. The code must be
// level plus one, as ReadStore expects: 3 goes with level 2.
void HomeScript::SetQuality(int code, int level) {
    GQuality = code;
    engine::TheEngine().SetQualityLevel(level, true);
    Prefs().SetInt("GQuality", GQuality);
}

void HomeScript::GLowBtn() {
    SetQuality(1, 0);
}
void HomeScript::GMediumBtn() {
    SetQuality(2, 1);
}
void HomeScript::GHighBtn() {
    SetQuality(3, 2);
}
void HomeScript::ROnBtn() {
    Choose(RR, 1, "RR");
}
void HomeScript::ROffBtn() {
    Choose(RR, 2, "RR");
}
void HomeScript::SteeringBtn() {
    Choose(SteerMode, 1, "SteerMode");
}
void HomeScript::ArrowBtn() {
    Choose(SteerMode, 2, "SteerMode");
}
void HomeScript::TiltBtn() {
    Choose(SteerMode, 3, "SteerMode");
}
// Toggled reads the current code before Choose overwrites it: 2 becomes 1, while 0 or 1 becomes 2,
// which turns the mark off.
void HomeScript::LeftMirrorBtn() {
    Choose(LeftMirrorType, Toggled(LeftMirrorType), "LMT");
}
void HomeScript::RightMirrorBtn() {
    Choose(RightMirrortype, Toggled(RightMirrortype), "RMT");
}

// Stores the type together with the departure, since DrawMarks looks at the departure only while
// the type is 1.
void HomeScript::SetDeparture(int departure) {
    Departure = departure;
    DepartureType = 1;
    Prefs().SetInt("DepartureType", DepartureType);
    Prefs().SetInt("Departure", Departure);
}

// The first button carries code 5, not 1; the other four carry their position less one.
void HomeScript::BtnOne() {
    SetDeparture(5);
}
void HomeScript::BtnTwo() {
    SetDeparture(1);
}
void HomeScript::BtnThree() {
    SetDeparture(2);
}
void HomeScript::BtnFour() {
    SetDeparture(3);
}
void HomeScript::BtnFive() {
    SetDeparture(4);
}

// Changes only the type and keeps the departure code: after the third button and then this one,
// the store holds type 2 with departure 2, and AutoRed is lit.
void HomeScript::BtnAuto() {
    DepartureType = 2;
    Prefs().SetInt("DepartureType", DepartureType);
    Prefs().SetInt("Departure", Departure);
}

}  // namespace game
