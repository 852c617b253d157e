/*
 * Moves the shared stage DS round a loop of five looks. Start applies the whole look of the
 * current stage at once. OnTriggerEnter applies the immediate part of a change, hides the trigger
 * and leaves the rest to a timed call by name. Both tables are indexed by DS - 1, so their rows
 * must stay in stage order.
 */
#include "weather/WeatherTrigger.h"

#include "weather/Sky.h"

namespace game {

namespace {

using WT = WeatherTrigger;

enum class Change { Keep, On, Off };

// The look of each stage when a scene starts, by DS.
struct StageLook {
    MaterialRef WT::*sky;
    bool sun;
    bool rain;
    bool fog;
};

const StageLook kStageLooks[] = {
    {&WT::Day, true, false, true},      {&WT::Rain, true, true, true},
    {&WT::Evening, true, false, false}, {&WT::Night, false, false, false},
    {&WT::Day, false, false, true},
};

// What driving into a zone does at once, by DS before, and what follows later.
struct ZoneEntry {
    MaterialRef WT::*sky;  // null: the sky stays
    Change sun;
    bool stopRain;
    Change fog;
    bool refresh;
    int after;          // DS after the entry
    const char* later;  // the timed call, or null
    float delay;
};

// Entering at stage 1 darkens the sky but leaves DS at 1 until Rone sets 2; the other rows move DS
// at once.
const ZoneEntry kZoneEntries[] = {
    // The rain itself comes with Rone, 5 s after the sky darkens.
    {&WT::Rain, Change::Keep, false, Change::Keep, false, 1, "Rone", 5},
    {&WT::Evening, Change::On, true, Change::Off, false, 3, "Eone", 5},
    {nullptr, Change::Off, true, Change::Keep, true, 4, "None", 5},
    {&WT::Day, Change::Keep, true, Change::On, false, 5, "Mone", 10},
    {&WT::Day, Change::On, true, Change::On, true, 1, nullptr, 0},
};

constexpr int kStages = 5;

}  // namespace

void WeatherTrigger::Describe(ClassInfo<WeatherTrigger>& c) {
    c.Field("Day", &WT::Day)
        .Field("Rain", &WT::Rain)
        .Field("Evening", &WT::Evening)
        .Field("Night", &WT::Night)
        .Field("DirectionalLight", &WT::DirectionalLight)
        .Field("RainSound", &WT::RainSound)
        .Field("Trigger", &WT::Trigger);
    // The timed calls look these names up, so they must match the strings in kZoneEntries and in
    // None.
    c.Op("Rone", &WT::Rone).Op("None", &WT::None).Op("Eone", &WT::Eone).Op("Mone", &WT::Mone);
}

void WeatherTrigger::Start() {
    // A stage outside the table, such as 0, becomes day before it is used as an index.
    if (DS < 1 || DS > kStages) DS = 1;
    const StageLook& s = kStageLooks[DS - 1];
    SetSky(*this, this->*s.sky);
    DirectionalLight->SetActive(s.sun);
    if (s.rain)
        PlayRain(RainSound);
    else
        RainSound->Stop();
    SetFog(*this, s.fog);
    // The ambient light is taken from the sky, so this has to follow SetSky.
    RefreshAmbient(*this);
}

void WeatherTrigger::OnTriggerEnter(GameObject& other) {
    if (!other.CompareTag("Finish")) return;
    // Unlike Start, an entry with a stage outside the table is ignored and the trigger stays as it
    // is.
    if (DS < 1 || DS > kStages) return;
    const ZoneEntry& e = kZoneEntries[DS - 1];
    if (e.sky) SetSky(*this, this->*e.sky);
    if (e.sun != Change::Keep) DirectionalLight->SetActive(e.sun == Change::On);
    if (e.stopRain) RainSound->Stop();
    if (e.fog != Change::Keep) SetFog(*this, e.fog == Change::On);
    if (e.refresh) RefreshAmbient(*this);
    Trigger->SetActive(false);
    DS = e.after;
    if (e.later) Invoke(e.later, e.delay);
}

// DS becomes 2 only here, so overlays that test for the rain stage appear together with the sound,
// not with the darker sky.
void WeatherTrigger::Rone() {
    DS = 2;
    DirectionalLight->SetActive(true);
    PlayRain(RainSound);
    SetFog(*this, true);
    RefreshAmbient(*this);
}

// Runs 5 s after the night zone, which kept the evening sky. Eone follows 10 s later, so the
// ambient light turns to night 15 s after the entry.
void WeatherTrigger::None() {
    SetSky(*this, Night);
    SetFog(*this, false);
    Invoke("Eone", 10);
}

// Ends both the evening and the night change by taking the ambient light from whichever sky is set
// by then.
void WeatherTrigger::Eone() {
    RefreshAmbient(*this);
}

// The morning zone sets the day sky but leaves the sun alone; the sun comes on here, 10 s later.
void WeatherTrigger::Mone() {
    DirectionalLight->SetActive(true);
    RefreshAmbient(*this);
}

}  // namespace game
