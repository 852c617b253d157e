/*
 * Keeps the shared settings, the store and the pink marks in step. A button writes its choice to
 * both shared state and store; Update then reads the store back and redraws the steering and
 * weather marks. Quality goes another way: its level and marks are set at Start and on a press,
 * not on every frame. Play and Garage both leave through one network check.
 */
#include "frontend/Settings.h"

namespace game {
namespace {
constexpr float kNoticeTime = 2;
constexpr int kSelector = 1;  // the eleven-town selector
constexpr int kShowroom = 16;
}  // namespace

void Settings::Describe(ClassInfo<Settings>& c) {
    c.Field("GraphicLowPink", &Settings::GraphicLowPink)
        .Field("GraphicMediumPink", &Settings::GraphicMediumPink)
        .Field("GraphicHighPink", &Settings::GraphicHighPink)
        .Field("DayPink", &Settings::DayPink)
        .Field("NightPink", &Settings::NightPink)
        .Field("AutoPink", &Settings::AutoPink)
        .Field("RainRandomPink", &Settings::RainRandomPink)
        .Field("SteeringWheelPink", &Settings::SteeringWheelPink)
        .Field("ArrowKeyPink", &Settings::ArrowKeyPink)
        .Field("SensorPink", &Settings::SensorPink)
        .Field("SettingPanel", &Settings::SettingPanel)
        .Field("ConnectionImage", &Settings::ConnectionImage);
    c.Op("Play", &Settings::Play)
        .Op("Garage", &Settings::Garage)
        .Op("D", &Settings::D)
        .Op("SettingBtn", &Settings::SettingBtn)
        .Op("SteeringWheel", &Settings::SteeringWheel)
        .Op("ArrowKey", &Settings::ArrowKey)
        .Op("Sensor", &Settings::Sensor)
        .Op("Day", &Settings::Day)
        .Op("Night", &Settings::Night)
        .Op("Rain", &Settings::Rain)
        .Op("RainRandom", &Settings::RainRandom)
        .Op("GLow", &Settings::GLow)
        .Op("GMedium", &Settings::GMedium)
        .Op("GHigh", &Settings::GHigh);
}

void Settings::Start() {
    ReadStore();
    // Neither this fallback nor the one for quality is written to the store. The next ReadStore
    // brings the stored number back, and DrawSteering then leaves the mark set here alone.
    if (!DrawSteering()) {
        ControlType = 1;
        DrawSteering();
    }
    DrawWeather();
    // An unknown quality is taken as medium.
    if (GraphicNumber < 1 || GraphicNumber > 3) GraphicNumber = 2;
    engine::TheEngine().SetQualityLevel(GraphicNumber - 1, true);
    ShowQuality(GraphicNumber);
}

void Settings::Update() {
    ReadStore();
    DrawSteering();
    DrawWeather();
}

void Settings::ReadStore() {
    ControlType = Prefs().GetInt("C");
    DayNightCycle = Prefs().GetInt("D");
    // Only mirrored: no button of this class writes "R".
    RainSystem = Prefs().GetInt("R");
    GraphicNumber = Prefs().GetInt("GraphicSave");
}

bool Settings::DrawSteering() {
    if (ControlType < 1 || ControlType > 3) return false;
    SteeringWheelPink->SetActive(ControlType == 1);
    ArrowKeyPink->SetActive(ControlType == 2);
    SensorPink->SetActive(ControlType == 3);
    return true;
}

void Settings::DrawWeather() {
    if (DayNightCycle < 1 || DayNightCycle > 4) {
        // Taken as day; the random-rain mark keeps whatever it showed.
        DayNightCycle = 1;
        DayPink->SetActive(true);
        NightPink->SetActive(false);
        AutoPink->SetActive(false);
        return;
    }
    // The order of the array is the code order, so code 3, which Rain stores, lights AutoPink, and
    // code 4 lights RainRandomPink.
    const ObjectRef marks[] = {DayPink, NightPink, AutoPink, RainRandomPink};
    for (int i = 0; i < 4; ++i) marks[i]->SetActive(DayNightCycle == i + 1);
}

void Settings::ShowQuality(int code) {
    GraphicLowPink->SetActive(code == 1);
    GraphicMediumPink->SetActive(code == 2);
    GraphicHighPink->SetActive(code == 3);
}

// Loads the scene only when the network is reachable; otherwise it shows the notice and has D take
// it down after two seconds, and the player stays in the menu.
void Settings::Leave(int scene) {
    if (!NetworkReachable()) {
        ConnectionImage->SetActive(true);
        Invoke("D", kNoticeTime);
        return;
    }
    engine::LoadScene(scene);
}

void Settings::Play() {
    Leave(kSelector);
}
void Settings::Garage() {
    Leave(kShowroom);
}
// Run by the timer in Leave; it is unrelated to the store key "D", which holds the weather choice.
void Settings::D() {
    ConnectionImage->SetActive(false);
}

void Settings::SettingBtn() {
    SettingPanel->SetActive(!SettingPanel->activeSelf());
}

namespace {
// Both writes are needed: Update overwrites the shared value from the store, so a choice set only
// in shared state would be gone on the next frame.
void Choose(Shared<int>& setting, int value, const char* key) {
    setting = value;
    Prefs().SetInt(key, value);
}
}  // namespace

void Settings::SteeringWheel() {
    Choose(ControlType, 1, "C");
}
void Settings::ArrowKey() {
    Choose(ControlType, 2, "C");
}
void Settings::Sensor() {
    Choose(ControlType, 3, "C");
}
void Settings::Day() {
    Choose(DayNightCycle, 1, "D");
}
void Settings::Night() {
    Choose(DayNightCycle, 2, "D");
}
void Settings::Rain() {
    Choose(DayNightCycle, 3, "D");
}
void Settings::RainRandom() {
    Choose(DayNightCycle, 4, "D");
}

// Quality codes 1 to 3 are the engine's levels 0 to 2.
void Settings::SetQuality(int code) {
    Choose(GraphicNumber, code, "GraphicSave");
    engine::TheEngine().SetQualityLevel(code - 1, true);
    // Update does not redraw the quality marks, so they have to be moved here.
    ShowQuality(code);
}
void Settings::GLow() {
    SetQuality(1);
}
void Settings::GMedium() {
    SetQuality(2);
}
void Settings::GHigh() {
    SetQuality(3);
}

}  // namespace game
