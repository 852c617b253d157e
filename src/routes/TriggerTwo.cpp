/*
 * Swaps the standing figure for the moving one on arrival; the timed Action then hides the moving
 * one and the trigger.
 */
#include "routes/TriggerTwo.h"

namespace game {
namespace {

constexpr float kGoneAfter = 2;

}  // namespace

void TriggerTwo::Describe(ClassInfo<TriggerTwo>& c) {
    c.Field("TriggerSecond", &TriggerTwo::TriggerSecond)
        .Field("NormalMan", &TriggerTwo::NormalMan)
        .Field("AnimMan", &TriggerTwo::AnimMan);
    c.Op("Action", &TriggerTwo::Action);
}

void TriggerTwo::OnTriggerEnter(GameObject& other) {
    if (!other.CompareTag("Finish")) return;
    NormalMan->SetActive(false);
    AnimMan->SetActive(true);
    Invoke("Action", kGoneAfter);
}

void TriggerTwo::Action() {
    // NormalMan is not switched back on, so neither figure is left showing.
    AnimMan->SetActive(false);
    TriggerSecond->SetActive(false);
}

}  // namespace game
