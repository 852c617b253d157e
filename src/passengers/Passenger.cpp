/*
 * Cycles through three poses in four timed steps, A to D, where D draws the middle pose again so
 * the walk swings back; a cycle takes 4 * 0.2 = 0.8 s.
 */
#include "passengers/Passenger.h"

namespace game {
namespace {

constexpr float kStep = 0.2f;

}  // namespace

void Passenger::Describe(ClassInfo<Passenger>& c) {
    c.Field("One", &Passenger::One).Field("Two", &Passenger::Two).Field("Three", &Passenger::Three);
    c.Op("A", &Passenger::A).Op("B", &Passenger::B).Op("C", &Passenger::C).Op("D", &Passenger::D);
}

void Passenger::Start() {
    A();
}

void Passenger::Pose(const RendererRef& pose, const char* next) {
    // Sets all three renderers, so a step does not rely on the pose before it.
    for (const RendererRef* r : {&One, &Two, &Three}) (*r)->enabled = *r == pose;
    Invoke(next, kStep);
}

void Passenger::A() {
    Pose(One, "B");
}
void Passenger::B() {
    Pose(Two, "C");
}
void Passenger::C() {
    Pose(Three, "D");
}
void Passenger::D() {
    Pose(Two, "A");
}

}  // namespace game
