/*
 * Blinks twenty objects from a table of half-periods, and offers a separate show and hide
 * operation for each. Update walks the table and keeps one timer per row, alternating between
 * arming it and flipping the object when it falls due. The named operations go through Set and
 * Wiper to the same objects but leave the timers alone.
 */
#include "driving/WiperScript.h"

#include <iterator>

namespace game {

namespace {
// One row of the table. Each number from 1 to 20 appears in exactly one row, so each object has a
// single timer, and the row count must match the length of armed_ and due_.
struct Blink {
    int object;  // W1 to W20
    float half;  // seconds shown, then as long hidden
};

// In the order the wipers are scheduled each frame.
const Blink kBlinks[] = {
    {1, 1},  {2, 2},  {3, 2},  {20, 3}, {4, 1},  {5, 2},  {6, 2},  {7, 2},  {8, 3},  {9, 2},
    {10, 3}, {11, 2}, {12, 3}, {13, 2}, {14, 3}, {15, 2}, {16, 3}, {17, 2}, {18, 3}, {19, 3},
};
}  // namespace

void WiperScript::Describe(ClassInfo<WiperScript>& c) {
    c.Field("W1", &WiperScript::W1);
    c.Field("W2", &WiperScript::W2);
    c.Field("W3", &WiperScript::W3);
    c.Field("W4", &WiperScript::W4);
    c.Field("W5", &WiperScript::W5);
    c.Field("W6", &WiperScript::W6);
    c.Field("W7", &WiperScript::W7);
    c.Field("W8", &WiperScript::W8);
    c.Field("W9", &WiperScript::W9);
    c.Field("W10", &WiperScript::W10);
    c.Field("W11", &WiperScript::W11);
    c.Field("W12", &WiperScript::W12);
    c.Field("W13", &WiperScript::W13);
    c.Field("W14", &WiperScript::W14);
    c.Field("W15", &WiperScript::W15);
    c.Field("W16", &WiperScript::W16);
    c.Field("W17", &WiperScript::W17);
    c.Field("W18", &WiperScript::W18);
    c.Field("W19", &WiperScript::W19);
    c.Field("W20", &WiperScript::W20);
    // Names without a final s show an object and those with it hide the same one. The spellings,
    // such as Fore and Twelwe, follow the methods.
    c.Op("One", &WiperScript::One);
    c.Op("Two", &WiperScript::Two);
    c.Op("Three", &WiperScript::Three);
    c.Op("Fore", &WiperScript::Fore);
    c.Op("Five", &WiperScript::Five);
    c.Op("Six", &WiperScript::Six);
    c.Op("Seven", &WiperScript::Seven);
    c.Op("Eight", &WiperScript::Eight);
    c.Op("Nine", &WiperScript::Nine);
    c.Op("Ten", &WiperScript::Ten);
    c.Op("Eleven", &WiperScript::Eleven);
    c.Op("Twelwe", &WiperScript::Twelwe);
    c.Op("Thirteen", &WiperScript::Thirteen);
    c.Op("Forteen", &WiperScript::Forteen);
    c.Op("Fifteen", &WiperScript::Fifteen);
    c.Op("Sixteen", &WiperScript::Sixteen);
    c.Op("Seventeen", &WiperScript::Seventeen);
    c.Op("Eighteen", &WiperScript::Eighteen);
    c.Op("Nineteen", &WiperScript::Nineteen);
    c.Op("Twenty", &WiperScript::Twenty);
    c.Op("Ones", &WiperScript::Ones);
    c.Op("Twos", &WiperScript::Twos);
    c.Op("Threes", &WiperScript::Threes);
    c.Op("Fores", &WiperScript::Fores);
    c.Op("Fives", &WiperScript::Fives);
    c.Op("Sixs", &WiperScript::Sixs);
    c.Op("Sevens", &WiperScript::Sevens);
    c.Op("Eights", &WiperScript::Eights);
    c.Op("Nines", &WiperScript::Nines);
    c.Op("Tens", &WiperScript::Tens);
    c.Op("Elevens", &WiperScript::Elevens);
    c.Op("Twelwes", &WiperScript::Twelwes);
    c.Op("Thirteens", &WiperScript::Thirteens);
    c.Op("Forteens", &WiperScript::Forteens);
    c.Op("Fifteens", &WiperScript::Fifteens);
    c.Op("Sixteens", &WiperScript::Sixteens);
    c.Op("Seventeens", &WiperScript::Seventeens);
    c.Op("Eighteens", &WiperScript::Eighteens);
    c.Op("Nineteens", &WiperScript::Nineteens);
    c.Op("Twentys", &WiperScript::Twentys);
}

// Turns a number from 1 to 20 into the member itself, so 20 picks all[19], which is W20. The index
// is not checked, so callers must stay in that range. The pointer array is local, but the returned
// reference is to a member and outlives it.
ObjectRef& WiperScript::Wiper(int n) {
    ObjectRef* all[] = {&W1,  &W2,  &W3,  &W4,  &W5,  &W6,  &W7,  &W8,  &W9,  &W10,
                        &W11, &W12, &W13, &W14, &W15, &W16, &W17, &W18, &W19, &W20};
    return *all[n - 1];
}

// Sets the state outright, without touching the timers. The next flip inverts whatever state it
// finds, so a call made between flips also reverses the blink from then on if it changed the
// state.
void WiperScript::Set(int n, bool shown) {
    Wiper(n)->SetActive(shown);
}

// Scheduling every object's flip anew each frame would keep about 2,400 calls pending at 60
// frames per second; one timer per object gives the same blink pattern with nothing pending:
// an object flips one half-period after the first frame that saw its previous state.
void WiperScript::Update() {
    double now = engine::Engine::Get().time();
    for (std::size_t i = 0; i < std::size(kBlinks); ++i) {
        // The timers are indexed by row, not by object number: row 3 holds object 20, so due_[3]
        // belongs to W20.
        const Blink& b = kBlinks[i];
        if (!armed_[i]) {
            // With a half-period of 1 and frames at 0, 0.5, 1.0 and 1.5 seconds, the row is armed
            // at 0 for 1.0, flips at 1.0 and is armed again at 1.5 for 2.5.
            due_[i] = now + b.half;
            armed_[i] = true;
        } else if (now >= due_[i] - 1e-6) {
            // The small tolerance in the test above keeps a rounding error in the time sum from
            // putting the flip off by a frame.
            ObjectRef& w = Wiper(b.object);
            w->SetActive(!w->activeSelf());
            armed_[i] = false;  // the next frame is the first to see the new state
        }
    }
}

// The show operations, from here to Twenty, differ only in the number they pass on.
void WiperScript::One() {
    Set(1, true);
}
void WiperScript::Two() {
    Set(2, true);
}
void WiperScript::Three() {
    Set(3, true);
}
void WiperScript::Fore() {
    Set(4, true);
}
void WiperScript::Five() {
    Set(5, true);
}
void WiperScript::Six() {
    Set(6, true);
}
void WiperScript::Seven() {
    Set(7, true);
}
void WiperScript::Eight() {
    Set(8, true);
}
void WiperScript::Nine() {
    Set(9, true);
}
void WiperScript::Ten() {
    Set(10, true);
}
void WiperScript::Eleven() {
    Set(11, true);
}
void WiperScript::Twelwe() {
    Set(12, true);
}
void WiperScript::Thirteen() {
    Set(13, true);
}
void WiperScript::Forteen() {
    Set(14, true);
}
void WiperScript::Fifteen() {
    Set(15, true);
}
void WiperScript::Sixteen() {
    Set(16, true);
}
void WiperScript::Seventeen() {
    Set(17, true);
}
void WiperScript::Eighteen() {
    Set(18, true);
}
void WiperScript::Nineteen() {
    Set(19, true);
}
void WiperScript::Twenty() {
    Set(20, true);
}
// The hide operations, from here to Twentys, mirror the show operations with the same numbers.
void WiperScript::Ones() {
    Set(1, false);
}
void WiperScript::Twos() {
    Set(2, false);
}
void WiperScript::Threes() {
    Set(3, false);
}
void WiperScript::Fores() {
    Set(4, false);
}
void WiperScript::Fives() {
    Set(5, false);
}
void WiperScript::Sixs() {
    Set(6, false);
}
void WiperScript::Sevens() {
    Set(7, false);
}
void WiperScript::Eights() {
    Set(8, false);
}
void WiperScript::Nines() {
    Set(9, false);
}
void WiperScript::Tens() {
    Set(10, false);
}
void WiperScript::Elevens() {
    Set(11, false);
}
void WiperScript::Twelwes() {
    Set(12, false);
}
void WiperScript::Thirteens() {
    Set(13, false);
}
void WiperScript::Forteens() {
    Set(14, false);
}
void WiperScript::Fifteens() {
    Set(15, false);
}
void WiperScript::Sixteens() {
    Set(16, false);
}
void WiperScript::Seventeens() {
    Set(17, false);
}
void WiperScript::Eighteens() {
    Set(18, false);
}
void WiperScript::Nineteens() {
    Set(19, false);
}
void WiperScript::Twentys() {
    Set(20, false);
}

}  // namespace game
