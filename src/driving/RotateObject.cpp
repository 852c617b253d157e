/*
 * Scales the turn by frame time, so a speed of 90 gives a quarter turn each second at any frame
 * rate.
 */
#include "driving/RotateObject.h"

namespace game {

void RotateObject::Describe(ClassInfo<RotateObject>& c) {
    c.Field("speed", &RotateObject::speed);
}

void RotateObject::Update() {
    gameObject().Rotate(Vec3::Up(), speed * engine::TheEngine().deltaTime(), engine::Space::Self);
}

}  // namespace game
