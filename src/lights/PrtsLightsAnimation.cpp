#include "lights/PrtsLightsAnimation.h"

#include "lights/VehicleLampSteps.h"

namespace game {

using vehiclelamps::LampStep;

namespace {
// Lights. H and I both keep the group dark, so the pause after the fourth flash is 0.58 s.
const LampStep kFlashes[] = {
    {"1", "B", 0.08f},  // A
    {"0", "C", 0.08f},  // B
    {"1", "D", 0.08f},  // C
    {"0", "E", 0.08f},  // D
    {"1", "F", 0.08f},  // E
    {"0", "G", 0.08f},  // F
    {"1", "H", 0.08f},  // G
    {"0", "I", 0.08f},  // H
    {"0", "A", 0.5f},   // I
};
}  // namespace

void PrtsLightsAnimation::Describe(ClassInfo<PrtsLightsAnimation>& c) {
    c.Field("Lights", &PrtsLightsAnimation::Lights);
    c.Op("A", &PrtsLightsAnimation::A);
    c.Op("B", &PrtsLightsAnimation::B);
    c.Op("C", &PrtsLightsAnimation::C);
    c.Op("D", &PrtsLightsAnimation::D);
    c.Op("E", &PrtsLightsAnimation::E);
    c.Op("F", &PrtsLightsAnimation::F);
    c.Op("G", &PrtsLightsAnimation::G);
    c.Op("H", &PrtsLightsAnimation::H);
    c.Op("I", &PrtsLightsAnimation::I);
}

void PrtsLightsAnimation::Start() {
    A();
}

void PrtsLightsAnimation::Flash(int step) {
    vehiclelamps::RunStep(*this, {&Lights}, kFlashes[step]);
}

void PrtsLightsAnimation::A() {
    Flash(0);
}
void PrtsLightsAnimation::B() {
    Flash(1);
}
void PrtsLightsAnimation::C() {
    Flash(2);
}
void PrtsLightsAnimation::D() {
    Flash(3);
}
void PrtsLightsAnimation::E() {
    Flash(4);
}
void PrtsLightsAnimation::F() {
    Flash(5);
}
void PrtsLightsAnimation::G() {
    Flash(6);
}
void PrtsLightsAnimation::H() {
    Flash(7);
}
void PrtsLightsAnimation::I() {
    Flash(8);
}

}  // namespace game
