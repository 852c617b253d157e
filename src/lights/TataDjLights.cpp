#include "lights/TataDjLights.h"

#include "lights/VehicleLampSteps.h"

namespace game {

using vehiclelamps::LampStep;

namespace {
// One to Fore. I and A show the first lamp alone, so that picture lasts two steps.
const LampStep kSweep[] = {
    {"1000", "B", 0.2f},  // A
    {"1100", "C", 0.2f},  // B
    {"0110", "D", 0.2f},  // C
    {"0011", "E", 0.2f},  // D
    {"0001", "F", 0.2f},  // E
    {"0011", "G", 0.2f},  // F
    {"0110", "H", 0.2f},  // G
    {"1100", "I", 0.2f},  // H
    {"1000", "A", 0.2f},  // I
};
}  // namespace

void TataDjLights::Describe(ClassInfo<TataDjLights>& c) {
    c.Field("One", &TataDjLights::One);
    c.Field("Two", &TataDjLights::Two);
    c.Field("Three", &TataDjLights::Three);
    c.Field("Fore", &TataDjLights::Fore);
    c.Op("A", &TataDjLights::A);
    c.Op("B", &TataDjLights::B);
    c.Op("C", &TataDjLights::C);
    c.Op("D", &TataDjLights::D);
    c.Op("E", &TataDjLights::E);
    c.Op("F", &TataDjLights::F);
    c.Op("G", &TataDjLights::G);
    c.Op("H", &TataDjLights::H);
    c.Op("I", &TataDjLights::I);
}

void TataDjLights::Start() {
    A();
}

void TataDjLights::Sweep(int step) {
    vehiclelamps::RunStep(*this, {&One, &Two, &Three, &Fore}, kSweep[step]);
}

void TataDjLights::A() {
    Sweep(0);
}
void TataDjLights::B() {
    Sweep(1);
}
void TataDjLights::C() {
    Sweep(2);
}
void TataDjLights::D() {
    Sweep(3);
}
void TataDjLights::E() {
    Sweep(4);
}
void TataDjLights::F() {
    Sweep(5);
}
void TataDjLights::G() {
    Sweep(6);
}
void TataDjLights::H() {
    Sweep(7);
}
void TataDjLights::I() {
    Sweep(8);
}

}  // namespace game
