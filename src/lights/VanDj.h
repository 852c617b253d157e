// The van's party lights: red and blue take turns, 0.1 s each, from the moment the scene
// starts. Both steps are open to buttons and scene events too.
#pragma once

#include "game/Game.h"

namespace game {

class VanDj : public Behaviour {
public:
    ObjectRef Red, Blue;

    void Start() override;

    void A();
    void B();

    static void Describe(ClassInfo<VanDj>& c);

private:
    void Alternate(int step);
};

}  // namespace game
