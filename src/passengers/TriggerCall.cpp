/*
 * Shows the finish picture once an object tagged "Finish" enters the trigger; nothing hides it
 * again.
 */
#include "passengers/TriggerCall.h"

namespace game {

void TriggerCall::Describe(ClassInfo<TriggerCall>& c) {
    c.Field("CompleteImage", &TriggerCall::CompleteImage);
}

void TriggerCall::OnTriggerEnter(GameObject& other) {
    if (other.CompareTag("Finish")) CompleteImage->SetActive(true);
}

}  // namespace game
