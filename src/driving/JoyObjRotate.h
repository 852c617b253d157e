// An on-screen button that turns an object by ten degrees about its up axis a press.
#pragma once

#include "game/Game.h"

namespace game {

class JoyObjRotate : public Behaviour {
public:
    ObjectRef Sphere;
    float Speed = 0;  // kept for the scene data; the turn is a fixed step

    void onBtn();

    static void Describe(ClassInfo<JoyObjRotate>& c);
};

}  // namespace game
