/*
 * Adds a fixed 10 degree step per press, whatever Speed holds; 36 presses make a full turn.
 */
#include "driving/JoyObjRotate.h"

namespace game {

void JoyObjRotate::Describe(ClassInfo<JoyObjRotate>& c) {
    c.Field("Sphere", &JoyObjRotate::Sphere).Field("Speed", &JoyObjRotate::Speed);
    c.Op("onBtn", &JoyObjRotate::onBtn);
}

void JoyObjRotate::onBtn() {
    Sphere->Rotate(Vec3{0, 10, 0});
}

}  // namespace game
