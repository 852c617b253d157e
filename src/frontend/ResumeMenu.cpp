#include "frontend/ResumeMenu.h"

#include "game/Scenes.h"

namespace game {

void ResumeMenu::Describe(ClassInfo<ResumeMenu>& c) {
    c.Field("Image", &ResumeMenu::Image);
    c.Op("pauseBtn", &ResumeMenu::pauseBtn)
        .Op("CancelBtn", &ResumeMenu::CancelBtn)
        .Op("MainMenu", &ResumeMenu::MainMenu)
        .Op("Restart", &ResumeMenu::Restart);
}

// A scene load asked for while paused by a control that is not the pause menu's (the completion
// panel's key still reaches its button) would start the next scene frozen, with its timed calls
// never falling due; the load happens after this frame, so time goes on first.
void ResumeMenu::LateUpdate() {
    if (paused_ && engine::TheEngine().LoadPending()) {
        paused_ = false;
        engine::TheEngine().SetTimeScale(1);
    }
}

void ResumeMenu::pauseBtn() {
    Image->SetActive(true);
    engine::TheEngine().SetTimeScale(0);
    paused_ = true;
}

void ResumeMenu::CancelBtn() {
    Image->SetActive(false);
    engine::TheEngine().SetTimeScale(1);
    paused_ = false;
}

void ResumeMenu::MainMenu() {
    engine::LoadScene(Scenes::kMainMenu);
    engine::TheEngine().SetTimeScale(1);
    paused_ = false;
}

void ResumeMenu::Restart() {
    engine::LoadScene(engine::TheEngine().ActiveSceneIndex());
    engine::TheEngine().SetTimeScale(1);
    paused_ = false;
}

}  // namespace game
