/*
 * Keeps the held state between the pointer-down and pointer-up events, so that it can be polled.
 */
#include "driving/JoyButton.h"

namespace game {

void JoyButton::Describe(ClassInfo<JoyButton>& c) {
    c.Field("Pressed", &JoyButton::Pressed);
}

void JoyButton::OnPointerDown(const engine::PointerEvent&) {
    Pressed = true;
}

void JoyButton::OnPointerUp(const engine::PointerEvent&) {
    Pressed = false;
}

}  // namespace game
