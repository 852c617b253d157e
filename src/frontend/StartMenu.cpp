/*
 * Applies the stored quality to the engine on every frame and turns button presses into stored
 * choices or scene loads. Quality and steering are stored at the press itself, so no separate
 * saving step exists. The two notices, SaveI and ConnectionImage, are each shown by a press and
 * hidden by a timed call.
 */
#include "frontend/StartMenu.h"

namespace game {
namespace {
constexpr float kNoticeTime = 2;
constexpr float kSavedTime = 1;
constexpr int kSelector = 1;  // the eleven-town selector
constexpr int kGarage = 2;    // the two-bus garage

// The engine's quality level for a stored "G": 3 high is level 1, 2 medium level 2, and low
// or never chosen level 3.
int Level(int code) {
    // Codes other than 2 and 3 fall through to level 3, so an unset or odd value acts as low.
    return code == 3 ? 1 : code == 2 ? 2 : 3;
}
}  // namespace

void StartMenu::Describe(ClassInfo<StartMenu>& c) {
    c.Field("SaveI", &StartMenu::SaveI)
        .Field("ConnectionImage", &StartMenu::ConnectionImage)
        .Field("SettingImage", &StartMenu::SettingImage);
    c.Op("Low", &StartMenu::Low)
        .Op("Medium", &StartMenu::Medium)
        .Op("High", &StartMenu::High)
        .Op("Arrow", &StartMenu::Arrow)
        .Op("Steering", &StartMenu::Steering)
        .Op("Sensor", &StartMenu::Sensor)
        .Op("Play", &StartMenu::Play)
        .Op("GarageButto", &StartMenu::GarageButto)
        .Op("D", &StartMenu::D)
        .Op("mainMenuBtn", &StartMenu::mainMenuBtn)
        .Op("Saved", &StartMenu::Saved)
        .Op("S", &StartMenu::S)
        .Op("Setting", &StartMenu::Setting)
        .Op("Cansel", &StartMenu::Cansel);
}

void StartMenu::Update() {
    // The store decides here, so a quality set without writing "G" would last only until the next
    // frame.
    GP = Prefs().GetInt("G");
    engine::TheEngine().SetQualityLevel(Level(GP), true);
}

void StartMenu::SetQuality(int code) {
    GP = code;
    Prefs().SetInt("G", code);
    engine::TheEngine().SetQualityLevel(Level(code), true);
}
void StartMenu::Low() {
    SetQuality(1);
}
void StartMenu::Medium() {
    SetQuality(2);
}
void StartMenu::High() {
    SetQuality(3);
}

void StartMenu::SetSteering(int code) {
    CT = code;
    Prefs().SetInt("C", code);
}
void StartMenu::Arrow() {
    SetSteering(1);
}
void StartMenu::Steering() {
    SetSteering(2);
}
void StartMenu::Sensor() {
    SetSteering(3);
}

void StartMenu::Play() {
    engine::LoadScene(kSelector);
}

// Unlike Play, which loads its scene at once, this needs the network and shows a two-second notice
// without it.
void StartMenu::GarageButto() {
    if (!NetworkReachable()) {
        ConnectionImage->SetActive(true);
        Invoke("D", kNoticeTime);
        return;
    }
    engine::LoadScene(kGarage);
}

void StartMenu::D() {
    ConnectionImage->SetActive(false);
}

void StartMenu::mainMenuBtn() {
    engine::LoadScene(0);
}

// Shows the notice for one second and writes nothing; the choices were stored when they were
// pressed.
void StartMenu::Saved() {
    SaveI->SetActive(true);
    Invoke("S", kSavedTime);
}
void StartMenu::S() {
    SaveI->SetActive(false);
}

void StartMenu::Setting() {
    SettingImage->SetActive(true);
}
void StartMenu::Cansel() {
    SettingImage->SetActive(false);
}

}  // namespace game
