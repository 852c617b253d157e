// An on-screen button that only records whether it is held.
#pragma once

#include "game/Game.h"

namespace game {

class JoyButton : public Behaviour {
public:
    // So that other behaviours can hold a scene reference to it.
    static constexpr const char* kTypeName = "JoyButton";

    bool Pressed = false;

    void OnPointerDown(const engine::PointerEvent& e) override;
    void OnPointerUp(const engine::PointerEvent& e) override;

    static void Describe(ClassInfo<JoyButton>& c);
};

}  // namespace game
