// A selection screen that flips between two buses, each with its own button.
#pragma once

#include "game/Game.h"

namespace game {

class BusSelectBtn : public Behaviour {
public:
    ObjectRef Bus1, Bus2, Bus1Btn, Bus2Btn, PlayBtn;

    void RightArrow();
    void Bus1BtnF();

    static void Describe(ClassInfo<BusSelectBtn>& c);
};

}  // namespace game
