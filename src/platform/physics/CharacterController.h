// A walking body: an upright capsule that the physics scene moves every physics step from the
// input (a move stick or axes, a look stick or the mouse), sliding along walls, climbing low
// steps and falling under gravity. Hidden, it stands still and does not collide.
#pragma once

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

namespace engine {

class Joystick;

class CharacterController : public Component {
public:
    static constexpr const char* kTypeName = "CharacterController";
    const char* TypeName() const override { return kTypeName; }

    float radius = 0.35f;      // m
    float height = 1.8f;       // m, the whole capsule
    float speed = 3.5f;        // m/s at full stick
    float runSpeed = 6.0f;     // m/s with the run key held
    float turnSpeed = 150;     // degrees per second at full look stick
    float mouseTurn = 2.5f;    // degrees per unit of the "Mouse X" axis
    float stepHeight = 0.35f;  // m
    float gravity = 9.81f;     // m/s²

    // Where the input comes from: on-screen sticks (may be null) and the named axes.
    Joystick* moveStick = nullptr;
    Joystick* lookStick = nullptr;
    std::string moveX = "Horizontal", moveY = "Vertical", lookX = "Mouse X", run = "Left Shift";

    // Written by the physics scene after each step.
    bool isGrounded = false;
    Vec3 velocity;

    int bodyId = 0;
};

}  // namespace engine
