/*
 * Start settles which stick and body to use, Update turns the first stick into velocity, and
 * FixedUpdate turns the second into rotation, which needs no body.
 */
#include "driving/MyScript.h"

namespace game {

void MyScript::Describe(ClassInfo<MyScript>& c) {
    c.Field("joystick", &MyScript::joystick)
        .Field("joybutton", &MyScript::joybutton)
        .Field("Joy2", &MyScript::Joy2)
        .Field("rotateVertical", &MyScript::rotateVertical)
        .Field("rotateHorizontal", &MyScript::rotateHorizontal);
}

void MyScript::Start() {
    if (engine::Scene* s = gameObject().scene()) {
        // Joy2 is passed over so that one stick does not both move and turn the body; a stick
        // already set is kept.
        for (engine::Joystick* j : s->Components<engine::Joystick>())
            if (!joystick && j != Joy2.get()) joystick = j;
    }
    if (!joybutton) joybutton = engine::FindObjectOfType<JoyButton>();
    body_ = gameObject().GetComponent<engine::RigidBody>();
    if (!body_)
        engine::Log::Error("MyScript on \"" + gameObject().name +
                           "\" has no RigidBody: the stick moves nothing");
}

void MyScript::Update() {
    if (!body_) return;
    Vec3 v = body_->velocity();
    // The current vertical speed is carried over, since writing zero here would cancel falling on
    // every frame.
    body_->SetVelocity(Vec3{joystick->Horizontal(), v.y, joystick->Vertical()});
}

void MyScript::FixedUpdate() {
    rotateVertical = Joy2->Vertical();
    rotateHorizontal = -Joy2->Horizontal();
    gameObject().Rotate(Vec3{rotateVertical, 0, rotateHorizontal});
}

}  // namespace game
