/*
 * Replaces any scene value of fakeWheel with its own object at Start, then each frame takes the
 * reference's height and rotation while keeping its own x and z.
 */
#include "driving/FakeWheel.h"

namespace game {

void FakeWheel::Describe(ClassInfo<FakeWheel>& c) {
    c.Field("referenceWheel", &FakeWheel::referenceWheel)
        .Field("fakeWheel", &FakeWheel::fakeWheel)
        .Field("newPosition", &FakeWheel::newPosition);
}

void FakeWheel::Start() {
    fakeWheel = &gameObject();
}

void FakeWheel::Update() {
    newPosition = fakeWheel->position();
    newPosition.y = referenceWheel->position().y;
    fakeWheel->SetPosition(newPosition);
    fakeWheel->SetRotation(referenceWheel->rotation());
}

}  // namespace game
