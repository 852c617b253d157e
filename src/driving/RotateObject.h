// A turntable: its object turns steadily about its own vertical axis.
#pragma once

#include "game/Game.h"

namespace game {

class RotateObject : public Behaviour {
public:
    float speed = 0;  // degrees per second

    void Update() override;

    static void Describe(ClassInfo<RotateObject>& c);
};

}  // namespace game
