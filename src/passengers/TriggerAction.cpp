/*
 * Runs the alighting as one immediate step and two timed ones. Action hides the controls, brakes
 * and schedules both others: BrakeTwo repeats the brake at 2 s, and ActionOk ends the hold at 15
 * s. Each step looks Keys up afresh, so no pointer is held between them.
 */
#include "passengers/TriggerAction.h"

#include "driving/Keys.h"

namespace game {
namespace {

// Must stay below kAlighting, or the brake would go on again after ActionOk released it.
constexpr float kBrakeAgainAfter = 2;
constexpr float kAlighting = 15;

}  // namespace

void TriggerAction::Describe(ClassInfo<TriggerAction>& c) {
    c.Field("ControlCanvas", &TriggerAction::ControlCanvas)
        .Field("Trigger", &TriggerAction::Trigger)
        .Field("Panel", &TriggerAction::Panel);
    c.Op("Action", &TriggerAction::Action)
        .Op("BrakeTwo", &TriggerAction::BrakeTwo)
        .Op("ActionOk", &TriggerAction::ActionOk);
}

// The cabin state belongs to the bus: with another vehicle in use there is no Keys to tell.
void TriggerAction::Action() {
    ControlCanvas->enabled = false;
    Trigger->SetActive(false);
    if (Keys* keys = engine::FindObjectOfType<Keys>()) {
        keys->BrakeOn();
        keys->DropPasOn();
        keys->CamEights();
    }
    Invoke("ActionOk", kAlighting);
    Invoke("BrakeTwo", kBrakeAgainAfter);
}

void TriggerAction::BrakeTwo() {
    if (Keys* keys = engine::FindObjectOfType<Keys>()) keys->BrakeOn();
}

void TriggerAction::ActionOk() {
    ControlCanvas->enabled = true;
    if (Keys* keys = engine::FindObjectOfType<Keys>()) {
        keys->BrakeOff();
        keys->DropPasOff();
        keys->CamOnes();
    }
    // Outside the Keys check, so the panel also shows for a vehicle without one.
    Panel->SetActive(true);
}

}  // namespace game
