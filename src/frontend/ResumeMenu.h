// The pause menu of a driving scene: pausing stops game time for the whole process, so every
// way out of the menu sets it going again in the same step, and so does any other way out of
// the scene while it is paused.
#pragma once

#include "game/Game.h"

namespace game {

class ResumeMenu : public Behaviour {
public:
    ObjectRef Image;  // the pause menu

    void LateUpdate() override;

    void pauseBtn();
    void CancelBtn();
    void MainMenu();
    void Restart();

    static void Describe(ClassInfo<ResumeMenu>& c);

private:
    bool paused_ = false;
};

}  // namespace game
