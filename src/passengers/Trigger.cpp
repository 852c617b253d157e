/*
 * Passes the entry of an object tagged Finish on to the scene's TriggerAction, if there is one;
 * other objects are ignored.
 */
#include "passengers/Trigger.h"

#include "passengers/TriggerAction.h"

namespace game {

void Trigger::Describe(ClassInfo<Trigger>&) {}

void Trigger::OnTriggerEnter(GameObject& other) {
    if (!other.CompareTag("Finish")) return;
    if (TriggerAction* action = engine::FindObjectOfType<TriggerAction>()) action->Action();
}

}  // namespace game
