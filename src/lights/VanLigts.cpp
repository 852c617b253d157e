/*
 * Plays a twelve-row table of lamp pictures in a ring. Start enters at row 0; each timed method
 * passes its row number to Flasher, which sets all three lamps and schedules the method named in
 * the row. The last row names One, so a round takes 12 * 0.1 = 1.2 s.
 */
#include "lights/VanLigts.h"

#include "lights/VehicleLampSteps.h"

namespace game {

using vehiclelamps::LampStep;

namespace {
// B, R, Y.
const LampStep kFlasher[] = {
    {"101", "Two", 0.1f},    // One
    {"000", "Three", 0.1f},  // Two
    {"101", "Fore", 0.1f},   // Three
    {"000", "Five", 0.1f},   // Fore
    {"101", "Six", 0.1f},    // Five
    {"000", "Seven", 0.1f},  // Six
    {"011", "T", 0.1f},      // Seven
    {"000", "N", 0.1f},      // T
    {"011", "M", 0.1f},      // N
    {"000", "S", 0.1f},      // M
    {"011", "E", 0.1f},      // S
    {"000", "One", 0.1f},    // E
};
}  // namespace

void VanLigts::Describe(ClassInfo<VanLigts>& c) {
    c.Field("B", &VanLigts::B);
    c.Field("R", &VanLigts::R);
    c.Field("Y", &VanLigts::Y);
    // The names in the `next` column of kFlasher are the operation names given here; renaming one
    // means changing both.
    c.Op("One", &VanLigts::One);
    c.Op("Two", &VanLigts::Two);
    c.Op("Three", &VanLigts::Three);
    c.Op("Fore", &VanLigts::Fore);
    c.Op("Five", &VanLigts::Five);
    c.Op("Six", &VanLigts::Six);
    c.Op("Seven", &VanLigts::Seven);
    c.Op("T", &VanLigts::T);
    c.Op("N", &VanLigts::N);
    c.Op("M", &VanLigts::M);
    c.Op("S", &VanLigts::S);
    c.Op("E", &VanLigts::E);
}

void VanLigts::Start() {
    One();
}

// The lamp order B, R, Y must match the marks: row 6, "011", hides B and shows R and Y.
void VanLigts::Flasher(int step) {
    vehiclelamps::RunStep(*this, {&B, &R, &Y}, kFlasher[step]);
}

void VanLigts::One() {
    Flasher(0);
}
void VanLigts::Two() {
    Flasher(1);
}
void VanLigts::Three() {
    Flasher(2);
}
void VanLigts::Fore() {
    Flasher(3);
}
void VanLigts::Five() {
    Flasher(4);
}
void VanLigts::Six() {
    Flasher(5);
}
void VanLigts::Seven() {
    Flasher(6);
}
void VanLigts::T() {
    Flasher(7);
}
void VanLigts::N() {
    Flasher(8);
}
void VanLigts::M() {
    Flasher(9);
}
void VanLigts::S() {
    Flasher(10);
}
void VanLigts::E() {
    Flasher(11);
}

}  // namespace game
