/*
 * Shows one of two lamps and hides the other, then swaps them: Start enters at A, and each step
 * schedules its partner through RunStep, so the pair repeats every 0.2 s.
 */
#include "lights/VanDj.h"

#include "lights/VehicleLampSteps.h"

namespace game {

using vehiclelamps::LampStep;

namespace {
// Red, Blue.
const LampStep kAlternation[] = {
    {"10", "B", 0.1f},  // A
    {"01", "A", 0.1f},  // B
};
}  // namespace

void VanDj::Describe(ClassInfo<VanDj>& c) {
    c.Field("Red", &VanDj::Red);
    c.Field("Blue", &VanDj::Blue);
    c.Op("A", &VanDj::A);
    c.Op("B", &VanDj::B);
}

void VanDj::Start() {
    A();
}

void VanDj::Alternate(int step) {
    vehiclelamps::RunStep(*this, {&Red, &Blue}, kAlternation[step]);
}

void VanDj::A() {
    Alternate(0);
}
void VanDj::B() {
    Alternate(1);
}

}  // namespace game
