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

void ResumeMenu::pauseBtn() {
    Image->SetActive(true);
    engine::TheEngine().SetTimeScale(0);
}

void ResumeMenu::CancelBtn() {
    Image->SetActive(false);
    engine::TheEngine().SetTimeScale(1);
}

void ResumeMenu::MainMenu() {
    engine::LoadScene(Scenes::kMainMenu);
    engine::TheEngine().SetTimeScale(1);
}

void ResumeMenu::Restart() {
    engine::LoadScene(engine::TheEngine().ActiveSceneIndex());
    engine::TheEngine().SetTimeScale(1);
}

}  // namespace game
