/*
 * Runs an endless eight-step chase from one table. Start enters at A, and each step method passes
 * its row number to Chase, which hands the eight lamps and that row to RunStep. A row holds the
 * lamp pattern, the name of the step to call next and the delay, and H names A again, so one round
 * takes 8 x 0.08 = 0.64 s.
 */
#include "lights/DJLights.h"

#include "lights/VehicleLampSteps.h"

namespace game {

using vehiclelamps::LampStep;

namespace {
// One to Eight.
const LampStep kChase[] = {
    {"01111111", "B", 0.08f},  // A
    {"10111111", "C", 0.08f},  // B
    {"11011111", "D", 0.08f},  // C
    {"11101111", "E", 0.08f},  // D
    {"11110111", "F", 0.08f},  // E
    {"11111011", "G", 0.08f},  // F
    {"11111101", "H", 0.08f},  // G
    {"11111110", "A", 0.08f},  // H
};
}  // namespace

void DJLights::Describe(ClassInfo<DJLights>& c) {
    c.Field("One", &DJLights::One);
    c.Field("Two", &DJLights::Two);
    c.Field("Three", &DJLights::Three);
    c.Field("Fore", &DJLights::Fore);
    c.Field("Five", &DJLights::Five);
    c.Field("Six", &DJLights::Six);
    c.Field("Seven", &DJLights::Seven);
    c.Field("Eight", &DJLights::Eight);
    // The table names its next step as text, so these strings must stay spelled as in kChase.
    c.Op("A", &DJLights::A);
    c.Op("B", &DJLights::B);
    c.Op("C", &DJLights::C);
    c.Op("D", &DJLights::D);
    c.Op("E", &DJLights::E);
    c.Op("F", &DJLights::F);
    c.Op("G", &DJLights::G);
    c.Op("H", &DJLights::H);
}

void DJLights::Start() {
    A();
}

// Takes a row from 0 to 7, unchecked; the lamp order here fixes which digit belongs to which lamp.
void DJLights::Chase(int step) {
    vehiclelamps::RunStep(*this, {&One, &Two, &Three, &Fore, &Five, &Six, &Seven, &Eight},
                          kChase[step]);
}

void DJLights::A() {
    Chase(0);
}
void DJLights::B() {
    Chase(1);
}
void DJLights::C() {
    Chase(2);
}
void DJLights::D() {
    Chase(3);
}
void DJLights::E() {
    Chase(4);
}
void DJLights::F() {
    Chase(5);
}
void DJLights::G() {
    Chase(6);
}
void DJLights::H() {
    Chase(7);
}

}  // namespace game
