/*
 * Animates ten drop objects through a loop of seventeen timed steps. Start enters at A, and the
 * lettered methods are entry points that the timer can call by name; each passes its number to
 * Step. Step shows the drops from the table, then schedules the following letter unless a call is
 * already pending. The table of first drops, the list of names and the numbers passed by A to Q
 * must keep the same order.
 */
#include "weather/RainDropsCs.h"

namespace game {

namespace {

using RD = RainDropsCs;

// Seconds between steps; seventeen of them make a loop of about 1.01 s.
constexpr float kStepTime = 0.059639f;

// The ten drops, numbered 1 to 10.
ObjectRef RD::*const kDrops[] = {&RD::One, &RD::Two,   &RD::Three, &RD::Four, &RD::Five,
                                 &RD::Six, &RD::Seven, &RD::Eight, &RD::Nine, &RD::Ten};

// Steps A to Q: each shows the drops from this number up to 10 and hides the others, so drop 1
// never shows.
const int kFirstShown[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 9, 8, 7, 6, 5, 4, 3, 2};

constexpr int kSteps = static_cast<int>(sizeof(kFirstShown) / sizeof(kFirstShown[0]));

// Invoke finds a step by its name, so each entry must match an Op registered in Describe.
const char* const kStepOps[kSteps] = {"A", "B", "C", "D", "E", "F", "G", "H", "I",
                                      "J", "K", "L", "M", "N", "O", "P", "Q"};

}  // namespace

void RainDropsCs::Describe(ClassInfo<RainDropsCs>& c) {
    c.Field("wpr", &RD::wpr)
        .Field("One", &RD::One)
        .Field("Two", &RD::Two)
        .Field("Three", &RD::Three)
        .Field("Four", &RD::Four)
        .Field("Five", &RD::Five)
        .Field("Six", &RD::Six)
        .Field("Seven", &RD::Seven)
        .Field("Eight", &RD::Eight)
        .Field("Nine", &RD::Nine)
        .Field("Ten", &RD::Ten);
    c.Op("A", &RD::A)
        .Op("B", &RD::B)
        .Op("C", &RD::C)
        .Op("D", &RD::D)
        .Op("E", &RD::E)
        .Op("F", &RD::F)
        .Op("G", &RD::G)
        .Op("H", &RD::H)
        .Op("I", &RD::I)
        .Op("J", &RD::J)
        .Op("K", &RD::K)
        .Op("L", &RD::L)
        .Op("M", &RD::M)
        .Op("N", &RD::N)
        .Op("O", &RD::O)
        .Op("P", &RD::P)
        .Op("Q", &RD::Q);
}

void RainDropsCs::Start() {
    A();
}

// Takes 1 to 17. Step 1 shows drops 2 to 10, step 9 only drop 10, and step 17 drops 2 to 10 again.
void RainDropsCs::Step(int number) {
    int first = kFirstShown[number - 1];
    for (int d = 1; d <= 10; ++d) (this->*kDrops[d - 1])->SetActive(d >= first);
    // One loop only: a step run by hand while the next is pending does not start a second.
    double now = engine::TheEngine().time();
    // The first step finds due_ negative and schedules. Later, a step that comes before due_ only
    // changes the drops and leaves the pending call to carry on the loop.
    if (due_ >= 0 && now < due_) return;
    due_ = now + kStepTime;
    // number counts from 1 and the names from 0, so the index is already that of the next step: 1
    // gives B, and 17 % 17 = 0 goes back to A.
    Invoke(kStepOps[number % kSteps], kStepTime);
}

void RainDropsCs::A() {
    Step(1);
}
void RainDropsCs::B() {
    Step(2);
}
void RainDropsCs::C() {
    Step(3);
}
void RainDropsCs::D() {
    Step(4);
}
void RainDropsCs::E() {
    Step(5);
}
void RainDropsCs::F() {
    Step(6);
}
void RainDropsCs::G() {
    Step(7);
}
void RainDropsCs::H() {
    Step(8);
}
void RainDropsCs::I() {
    Step(9);
}
void RainDropsCs::J() {
    Step(10);
}
void RainDropsCs::K() {
    Step(11);
}
void RainDropsCs::L() {
    Step(12);
}
void RainDropsCs::M() {
    Step(13);
}
void RainDropsCs::N() {
    Step(14);
}
void RainDropsCs::O() {
    Step(15);
}
void RainDropsCs::P() {
    Step(16);
}
void RainDropsCs::Q() {
    Step(17);
}

}  // namespace game
