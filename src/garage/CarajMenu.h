// The panel flow of a garage screen: each bus's menu shows with its bus, an add-livery
// button brings up the confirmation picture, apply swaps to the finished canvas, and the
// final button leaves for the main menu behind a loading notice.
#pragma once

#include "game/Game.h"

namespace game {

class CarajMenu : public Behaviour {
public:
    ObjectRef Bus1, Bus1Menu, Bus2, Bus2Menu;
    ObjectRef ApplyImage;
    CanvasRef NormalCanvas, Complete;
    ObjectRef CompleteBtn, LoadingText;

    void Update() override;

    void AddLiveryBtn();
    void A();  // timed
    void CancelBtn();
    void AppyBtn();
    void FinalBtn();
    void F();  // timed

    static void Describe(ClassInfo<CarajMenu>& c);
};

}  // namespace game
