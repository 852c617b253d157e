// A wheel model without a physics wheel of its own: it keeps its place along the body but rides
// up and down and turns with a reference wheel model.
#pragma once

#include "game/Game.h"

namespace game {

class FakeWheel : public Behaviour {
public:
    ObjectRef referenceWheel;
    ObjectRef fakeWheel;
    Vec3 newPosition;

    void Start() override;
    void Update() override;

    static void Describe(ClassInfo<FakeWheel>& c);
};

}  // namespace game
