/*
 * Drives nine walkers from one table with two kinds of timed step. Start calls A; each show step
 * looks up its row in Show, which reveals the walker and schedules both the next show step and its
 * own hide step. The hide steps schedule nothing, so the show steps alone carry the ring, and the
 * ninth row leads back to A.
 */
#include "passengers/GettingPassengers.h"

namespace game {
namespace {

constexpr int kWalkers = 9;
constexpr float kNextAfter = 2;
// Has to stay below a full round of 9 * 2 = 18 s; beyond that a hide step left over from one round
// would fall after the walker's next appearance and cut it short.
constexpr float kHideAfter = 4.5f;

using Member = ObjectRef GettingPassengers::*;

// One row a walker: the step that shows it, the step that follows, and the step that hides it.
struct Row {
    // A pointer to member, not an object, so one constant table serves any instance; Show and Hide
    // bind it to `this`.
    Member walker;
    const char* next;
    const char* hide;
};
const Row kQueue[kWalkers] = {
    {&GettingPassengers::One, "B", "J"},   {&GettingPassengers::Two, "C", "K"},
    {&GettingPassengers::Three, "D", "L"}, {&GettingPassengers::Four, "E", "M"},
    {&GettingPassengers::Five, "F", "N"},  {&GettingPassengers::Six, "G", "O"},
    {&GettingPassengers::Seven, "H", "P"}, {&GettingPassengers::Eight, "I", "Q"},
    {&GettingPassengers::Nine, "A", "R"},
};

}  // namespace

void GettingPassengers::Describe(ClassInfo<GettingPassengers>& c) {
    c.Field("One", &GettingPassengers::One)
        .Field("Two", &GettingPassengers::Two)
        .Field("Three", &GettingPassengers::Three)
        .Field("Four", &GettingPassengers::Four)
        .Field("Five", &GettingPassengers::Five)
        .Field("Six", &GettingPassengers::Six)
        .Field("Seven", &GettingPassengers::Seven)
        .Field("Eight", &GettingPassengers::Eight)
        .Field("Nine", &GettingPassengers::Nine);
    c.Op("A", &GettingPassengers::A)
        .Op("B", &GettingPassengers::B)
        .Op("C", &GettingPassengers::C)
        .Op("D", &GettingPassengers::D)
        .Op("E", &GettingPassengers::E)
        .Op("F", &GettingPassengers::F)
        .Op("G", &GettingPassengers::G)
        .Op("H", &GettingPassengers::H)
        .Op("I", &GettingPassengers::I)
        .Op("J", &GettingPassengers::J)
        .Op("K", &GettingPassengers::K)
        .Op("L", &GettingPassengers::L)
        .Op("M", &GettingPassengers::M)
        .Op("N", &GettingPassengers::N)
        .Op("O", &GettingPassengers::O)
        .Op("P", &GettingPassengers::P)
        .Op("Q", &GettingPassengers::Q)
        .Op("R", &GettingPassengers::R);
}

void GettingPassengers::Start() {
    A();
}

void GettingPassengers::Show(int walker) {
    const Row& row = kQueue[walker];
    (this->*row.walker)->SetActive(true);
    // Both delays count from this call. For walker 1, shown at 2 s, C runs at 4 s and K at 6.5 s,
    // by which time D has shown walker 3 at 6 s.
    Invoke(row.next, kNextAfter);
    Invoke(row.hide, kHideAfter);
}

void GettingPassengers::Hide(int walker) {
    (this->*kQueue[walker].walker)->SetActive(false);
}

void GettingPassengers::A() {
    Show(0);
}
void GettingPassengers::B() {
    Show(1);
}
void GettingPassengers::C() {
    Show(2);
}
void GettingPassengers::D() {
    Show(3);
}
void GettingPassengers::E() {
    Show(4);
}
void GettingPassengers::F() {
    Show(5);
}
void GettingPassengers::G() {
    Show(6);
}
void GettingPassengers::H() {
    Show(7);
}
void GettingPassengers::I() {
    Show(8);
}

void GettingPassengers::J() {
    Hide(0);
}
void GettingPassengers::K() {
    Hide(1);
}
void GettingPassengers::L() {
    Hide(2);
}
void GettingPassengers::M() {
    Hide(3);
}
void GettingPassengers::N() {
    Hide(4);
}
void GettingPassengers::O() {
    Hide(5);
}
void GettingPassengers::P() {
    Hide(6);
}
void GettingPassengers::Q() {
    Hide(7);
}
void GettingPassengers::R() {
    Hide(8);
}

}  // namespace game
