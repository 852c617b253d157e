/*
 * Checks the shared vehicle number when a body tagged "Finish" enters and, for the bus, schedules
 * the swap to the next trigger.
 */
#include "routes/TriggerOne.h"

#include "game/CarSelectState.h"

namespace game {
namespace {

constexpr int kBus = 1;
constexpr float kNextAfter = 3;

}  // namespace

void TriggerOne::Describe(ClassInfo<TriggerOne>& c) {
    c.Field("TriggerOnes", &TriggerOne::TriggerOnes)
        .Field("TriggerTwo", &TriggerOne::TriggerTwo)
        .Field("CN", &TriggerOne::CN);
    c.Op("Action", &TriggerOne::Action);
}

void TriggerOne::OnTriggerEnter(GameObject& other) {
    if (!other.CompareTag("Finish")) return;
    CN = CarSelectState::CarMode;
    // For another vehicle nothing is scheduled, and a later entry reads CarMode afresh.
    if (CN == kBus) Invoke("Action", kNextAfter);
}

void TriggerOne::Action() {
    TriggerOnes->SetActive(false);
    TriggerTwo->SetActive(true);
}

}  // namespace game
