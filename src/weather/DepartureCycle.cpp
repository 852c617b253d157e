/*
 * Drives sky, sun, fog and rain either as one fixed departure or as a repeating cycle of 25 steps.
 * Start chooses between them; Fixed and Step look up a row and hand its Look to Apply, which
 * changes the scene and publishes the step in AutoDeparture. Step then schedules the next step by
 * operation name, with due_ guarding against a second chain. Start reads AutoDeparture back, so
 * the cycle goes on from the last published step, from that step's beginning.
 */
#include "weather/DepartureCycle.h"

#include "frontend/HomeScript.h"
#include "weather/Sky.h"

namespace game {

namespace {

using DC = DepartureCycle;

enum class Fog { Keep, On, Off };
enum class RainCue { Keep, Plays, Stops };

// Works as a marker because the intensities in the tables are all positive.
constexpr float kKeep = -1;  // a sun intensity the step leaves as it is

// What a step or a fixed departure sets; what it does not list stays as it was.
struct Look {
    // Fixed departures publish the number of the cycle step with the same sky: rain, code 2,
    // publishes 5. A cycle started after that begins at step 5.
    int step;  // published in AutoDeparture
    MaterialRef DepartureCycle::*sky;
    float sun;
    // Keep carries on whatever came before, so the order of rows matters. In the cycle, fog comes
    // on at step 2 and goes off at 10, and rain plays from step 4 until 8. A cycle resumed at step
    // 16 keeps the sun, fog and rain the scene has at that moment.
    Fog fog;
    float fogDensity;  // with Fog::On
    RainCue rain;
    float rainVolume;  // with RainCue::Plays
};

// The day row must stay first, because Fixed falls back on row 0. A fixed look may differ from the
// step it publishes: fixed rain has fog density 0.008, step 5 has 0.006.
struct FixedDeparture {
    int code;  // ManualDeparture
    Look look;
};

// Day is also what any code not listed gets.
const FixedDeparture kFixed[] = {
    {1, {1, &DC::One, kKeep, Fog::Keep, 0, RainCue::Keep, 0}},
    {2, {5, &DC::Five, 0.4f, Fog::On, 0.008f, RainCue::Plays, 0.4f}},
    {3, {10, &DC::Ten, 0.4f, Fog::Off, 0, RainCue::Keep, 0}},
    {4, {15, &DC::Fifteen, 0.1f, Fog::Keep, 0, RainCue::Keep, 0}},
    {5, {21, &DC::TwentyOne, 0.8f, Fog::Keep, 0, RainCue::Keep, 0}},
};

struct CycleStep {
    Look look;
    float next;  // seconds until the next step
};

// Steps A to Y: clear day turning hazy, rain, clearing, sunset, dusk, night, dawn, morning and
// day again. The delays add up to 1050 s.
const CycleStep kCycle[] = {
    {{1, &DC::One, kKeep, Fog::Keep, 0, RainCue::Keep, 0}, 50},
    {{2, &DC::Two, kKeep, Fog::On, 0.002f, RainCue::Keep, 0}, 40},
    {{3, &DC::Three, kKeep, Fog::On, 0.004f, RainCue::Keep, 0}, 40},
    {{4, &DC::Four, 0.6f, Fog::On, 0.005f, RainCue::Plays, 0.2f}, 40},
    {{5, &DC::Five, 0.4f, Fog::On, 0.006f, RainCue::Plays, 0.4f}, 50},
    {{6, &DC::Six, kKeep, Fog::On, 0.008f, RainCue::Plays, 0.2f}, 40},
    {{7, &DC::Seven, kKeep, Fog::On, 0.006f, RainCue::Plays, 0.1f}, 40},
    {{8, &DC::Eight, kKeep, Fog::On, 0.004f, RainCue::Stops, 0}, 40},
    {{9, &DC::Nine, kKeep, Fog::On, 0.002f, RainCue::Keep, 0}, 40},
    {{10, &DC::Ten, 0.4f, Fog::Off, 0, RainCue::Keep, 0}, 50},
    {{11, &DC::Eleven, 0.4f, Fog::Keep, 0, RainCue::Keep, 0}, 40},
    {{12, &DC::Twelwe, 0.3f, Fog::Keep, 0, RainCue::Keep, 0}, 40},
    {{13, &DC::Thirteen, 0.2f, Fog::Keep, 0, RainCue::Keep, 0}, 40},
    {{14, &DC::Fourteen, 0.1f, Fog::Keep, 0, RainCue::Keep, 0}, 40},
    {{15, &DC::Fifteen, 0.1f, Fog::Keep, 0, RainCue::Keep, 0}, 50},
    {{16, &DC::Sixteen, kKeep, Fog::Keep, 0, RainCue::Keep, 0}, 40},
    {{17, &DC::Seventeen, 0.1f, Fog::Keep, 0, RainCue::Keep, 0}, 40},
    {{18, &DC::Eighteen, 0.2f, Fog::Keep, 0, RainCue::Keep, 0}, 40},
    {{19, &DC::Nineteen, 0.4f, Fog::Keep, 0, RainCue::Keep, 0}, 40},
    {{20, &DC::Twenty, 0.6f, Fog::Keep, 0, RainCue::Keep, 0}, 50},
    {{21, &DC::TwentyOne, 0.8f, Fog::Keep, 0, RainCue::Keep, 0}, 40},
    {{22, &DC::TwentyTwo, kKeep, Fog::Keep, 0, RainCue::Keep, 0}, 40},
    {{23, &DC::TwentyThree, kKeep, Fog::Keep, 0, RainCue::Keep, 0}, 40},
    {{24, &DC::TwentyFour, kKeep, Fog::Keep, 0, RainCue::Keep, 0}, 40},
    {{25, &DC::TwentyFive, kKeep, Fog::Keep, 0, RainCue::Keep, 0}, 40},
};

// Counted from the table, now 25. The name list below takes this size: a row added without a name
// would leave a null pointer at its end, and a surplus name would not compile.
constexpr int kSteps = static_cast<int>(sizeof(kCycle) / sizeof(kCycle[0]));

// The operation that runs each step, in step order.
const char* const kStepOps[kSteps] = {"A", "B", "C", "D", "E", "F", "G", "H", "I",
                                      "J", "K", "L", "M", "N", "O", "P", "Q", "R",
                                      "S", "T", "U", "V", "W", "X", "Y"};

void Apply(DepartureCycle& dc, const Look& look) {
    DepartureCycle::AutoDeparture = look.step;
    // The row names a member and dc supplies the material. The sky is set before RefreshAmbient,
    // so the refresh comes after the change.
    SetSky(dc, dc.*look.sky);
    RefreshAmbient(dc);
    // An exact float comparison is enough here, since a kept value is the very constant kKeep.
    if (look.sun != kKeep) dc.Sun->intensity = look.sun;
    if (look.fog == Fog::On) SetFog(dc, true, look.fogDensity);
    if (look.fog == Fog::Off) SetFog(dc, false);
    if (look.rain == RainCue::Plays) PlayRain(dc.RainSound, look.rainVolume);
    if (look.rain == RainCue::Stops) dc.RainSound->Stop();
}

}  // namespace

void DepartureCycle::Describe(ClassInfo<DepartureCycle>& c) {
    c.Field("Sun", &DC::Sun)
        .Field("One", &DC::One)
        .Field("Two", &DC::Two)
        .Field("Three", &DC::Three)
        .Field("Four", &DC::Four)
        .Field("Five", &DC::Five)
        .Field("Six", &DC::Six)
        .Field("Seven", &DC::Seven)
        .Field("Eight", &DC::Eight)
        .Field("Nine", &DC::Nine)
        .Field("Ten", &DC::Ten)
        .Field("Eleven", &DC::Eleven)
        .Field("Twelwe", &DC::Twelwe)
        .Field("Thirteen", &DC::Thirteen)
        .Field("Fourteen", &DC::Fourteen)
        .Field("Fifteen", &DC::Fifteen)
        .Field("Sixteen", &DC::Sixteen)
        .Field("Seventeen", &DC::Seventeen)
        .Field("Eighteen", &DC::Eighteen)
        .Field("Nineteen", &DC::Nineteen)
        .Field("Twenty", &DC::Twenty)
        .Field("TwentyOne", &DC::TwentyOne)
        .Field("TwentyTwo", &DC::TwentyTwo)
        .Field("TwentyThree", &DC::TwentyThree)
        .Field("TwentyFour", &DC::TwentyFour)
        .Field("TwentyFive", &DC::TwentyFive)
        .Field("RainSound", &DC::RainSound);
    // The letters must match kStepOps, because Step schedules its successor by these names.
    c.Op("Day", &DC::Day)
        .Op("Rain", &DC::Rain)
        .Op("Sunset", &DC::Sunset)
        .Op("Night", &DC::Night)
        .Op("Morning", &DC::Morning)
        .Op("A", &DC::A)
        .Op("B", &DC::B)
        .Op("C", &DC::C)
        .Op("D", &DC::D)
        .Op("E", &DC::E)
        .Op("F", &DC::F)
        .Op("G", &DC::G)
        .Op("H", &DC::H)
        .Op("I", &DC::I)
        .Op("J", &DC::J)
        .Op("K", &DC::K)
        .Op("L", &DC::L)
        .Op("M", &DC::M)
        .Op("N", &DC::N)
        .Op("O", &DC::O)
        .Op("P", &DC::P)
        .Op("Q", &DC::Q)
        .Op("R", &DC::R)
        .Op("S", &DC::S)
        .Op("T", &DC::T)
        .Op("U", &DC::U)
        .Op("V", &DC::V)
        .Op("W", &DC::W)
        .Op("X", &DC::X)
        .Op("Y", &DC::Y);
}

void DepartureCycle::Start() {
    ManualDeparture = HomeScript::Departure.get();
    departure = HomeScript::DepartureType.get();
    // Type 1 is a fixed departure and schedules nothing; any other type runs the cycle.
    if (departure == 1) {
        Fixed(ManualDeparture);
        return;
    }
    // A fresh install (0) and any value out of the cycle start the day at A.
    int step = AutoDeparture;
    Step(step >= 1 && step <= kSteps ? step : 1);
}

// Applies the look but neither schedules a step nor cancels a pending one. Called by hand during
// the cycle, it lasts until the next step falls due.
void DepartureCycle::Fixed(int departureCode) {
    const Look* look = &kFixed[0].look;  // day, also for a code not listed
    for (const FixedDeparture& f : kFixed)
        if (f.code == departureCode) look = &f.look;
    Apply(*this, *look);
}

// The number must be 1 to 25, as it indexes the table without a check; Start and the letter
// methods keep to that range.
void DepartureCycle::Step(int number) {
    const CycleStep& s = kCycle[number - 1];
    Apply(*this, s.look);
    // One chain only: a step run by hand while the next is pending does not start a second.
    double now = engine::TheEngine().time();
    // A negative due_ means nothing is scheduled. Example: A at time 0 sets due_ to 50 and
    // schedules B. E run by hand at 20 changes the look and returns here, since 20 < 50. B at 50
    // passes, sets due_ to 90 and schedules C.
    if (due_ >= 0 && now < due_) return;
    due_ = now + s.next;
    // Step numbers start at 1 and the names at index 0, so the number itself is the index of the
    // next name: 1 gives "B", and 25 % 25 = 0 gives "A" again.
    Invoke(kStepOps[number % kSteps], s.next);
}

// The named departures pass their codes from kFixed, 1 to 5, whatever ManualDeparture holds.
void DepartureCycle::Day() {
    Fixed(1);
}
void DepartureCycle::Rain() {
    Fixed(2);
}
void DepartureCycle::Sunset() {
    Fixed(3);
}
void DepartureCycle::Night() {
    Fixed(4);
}
void DepartureCycle::Morning() {
    Fixed(5);
}

// Letters follow the step numbers, A for 1 to Y for 25. Each step has its own method without
// arguments, because it is scheduled by name alone.
void DepartureCycle::A() {
    Step(1);
}
void DepartureCycle::B() {
    Step(2);
}
void DepartureCycle::C() {
    Step(3);
}
// Rain sets in here, 50 + 40 + 40 = 130 s after A when the cycle runs undisturbed.
void DepartureCycle::D() {
    Step(4);
}
void DepartureCycle::E() {
    Step(5);
}
void DepartureCycle::F() {
    Step(6);
}
void DepartureCycle::G() {
    Step(7);
}
// Stops the rain, 300 s after A, while the fog thins out until J turns it off.
void DepartureCycle::H() {
    Step(8);
}
void DepartureCycle::I() {
    Step(9);
}
void DepartureCycle::J() {
    Step(10);
}
void DepartureCycle::K() {
    Step(11);
}
void DepartureCycle::L() {
    Step(12);
}
void DepartureCycle::M() {
    Step(13);
}
void DepartureCycle::N() {
    Step(14);
}
// The darkest stretch is reached 590 s after A; the sun stays at 0.1 until R raises it to 0.2.
void DepartureCycle::O() {
    Step(15);
}
void DepartureCycle::P() {
    Step(16);
}
void DepartureCycle::Q() {
    Step(17);
}
void DepartureCycle::R() {
    Step(18);
}
void DepartureCycle::S() {
    Step(19);
}
void DepartureCycle::T() {
    Step(20);
}
void DepartureCycle::U() {
    Step(21);
}
void DepartureCycle::V() {
    Step(22);
}
void DepartureCycle::W() {
    Step(23);
}
void DepartureCycle::X() {
    Step(24);
}
// Starts 1010 s after A and lasts 40 s, which closes the 1050 s round; A follows.
void DepartureCycle::Y() {
    Step(25);
}

}  // namespace game
