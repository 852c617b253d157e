// A body driven by on-screen sticks: the first stick sets its ground velocity, the second
// turns it every physics step.
#pragma once

#include "driving/JoyButton.h"
#include "game/Game.h"
#include "platform/ui/Joystick.h"

namespace game {

class MyScript : public Behaviour {
public:
    Ref<engine::Joystick> joystick;  // the scene's first stick unless the data names one
    Ref<JoyButton> joybutton;        // the scene's JoyButton unless the data names one
    Ref<engine::Joystick> Joy2;
    float rotateVertical = 0, rotateHorizontal = 0;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    static void Describe(ClassInfo<MyScript>& c);

private:
    engine::RigidBody* body_ = nullptr;
};

}  // namespace game
