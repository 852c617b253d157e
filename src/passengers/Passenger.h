// One walker's walk cycle: three poses drawn in turn 1, 2, 3, 2, 0.2 s each, for as long as
// the scene lives.
#pragma once

#include "game/Game.h"

namespace game {

class Passenger : public Behaviour {
public:
    RendererRef One, Two, Three;  // the poses

    void Start() override;
    void A();  // timed, like the three after it
    void B();
    void C();
    void D();

    static void Describe(ClassInfo<Passenger>& c);

private:
    // Draws the one pose and schedules the next step.
    void Pose(const RendererRef& pose, const char* next);
};

}  // namespace game
