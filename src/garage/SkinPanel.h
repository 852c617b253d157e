// The livery screen's buttons: the apply button comes up 2 s after the add-livery buttons are
// put away, and the finish screen shows a loading notice for 5 s before the livery screen
// returns.
#pragma once

#include "game/Game.h"

namespace game {

class SkinPanel : public Behaviour {
public:
    ObjectRef Addlivery, Reset, Template;
    ObjectRef Apply;
    CanvasRef MainCanvas, FinishCanvas;
    ObjectRef OK;
    ObjectRef Loading;

    void Button();
    void A();  // timed
    void ApplyBtn();
    void OKbtn();
    void OKend();  // timed
    void MainMenu();

    static void Describe(ClassInfo<SkinPanel>& c);
};

}  // namespace game
