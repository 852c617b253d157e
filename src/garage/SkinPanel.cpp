/*
 * Switches the livery screen between its editing buttons and its apply button, and swaps it with a
 * finish screen. Two steps run late, through Invoke with a method name: A after Button, and OKend
 * after OKbtn.
 */
#include "garage/SkinPanel.h"

#include "game/Scenes.h"

namespace game {
namespace {
constexpr float kApplyDelay = 2;   // s from putting the buttons away to the apply button
constexpr float kLoadingTime = 5;  // s the finish screen shows its loading notice
}  // namespace

void SkinPanel::Describe(ClassInfo<SkinPanel>& c) {
    c.Field("Addlivery", &SkinPanel::Addlivery)
        .Field("Reset", &SkinPanel::Reset)
        .Field("Template", &SkinPanel::Template)
        .Field("Apply", &SkinPanel::Apply)
        .Field("MainCanvas", &SkinPanel::MainCanvas)
        .Field("FinishCanvas", &SkinPanel::FinishCanvas)
        .Field("OK", &SkinPanel::OK)
        .Field("Loading", &SkinPanel::Loading);
    c.Op("Button", &SkinPanel::Button)
        .Op("A", &SkinPanel::A)
        .Op("ApplyBtn", &SkinPanel::ApplyBtn)
        .Op("OKbtn", &SkinPanel::OKbtn)
        .Op("OKend", &SkinPanel::OKend)
        .Op("MainMenu", &SkinPanel::MainMenu);
}

// Whether Apply is showing is the only record of the current mode, so one button works both ways.
void SkinPanel::Button() {
    if (Apply->activeSelf()) {
        Addlivery->SetActive(true);
        Reset->SetActive(true);
        Template->SetActive(true);
        Apply->SetActive(false);
    } else {
        Addlivery->SetActive(false);
        Reset->SetActive(false);
        Template->SetActive(false);
        // The string is the name Describe gives to A; keep the two the same.
        Invoke("A", kApplyDelay);
    }
}

void SkinPanel::A() {
    Apply->SetActive(true);
}

// Only the canvases are switched, so the buttons on each keep their own active flags.
void SkinPanel::ApplyBtn() {
    MainCanvas->enabled = false;
    FinishCanvas->enabled = true;
}

void SkinPanel::OKbtn() {
    OK->SetActive(false);
    Loading->SetActive(true);
    Invoke("OKend", kLoadingTime);
}

void SkinPanel::OKend() {
    FinishCanvas->enabled = false;
    MainCanvas->enabled = true;
    // Puts the finish screen back to its first state, ready for the next ApplyBtn.
    OK->SetActive(true);
    Loading->SetActive(false);
}

void SkinPanel::MainMenu() {
    engine::LoadScene(Scenes::kMainMenu);
}

}  // namespace game
