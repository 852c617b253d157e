/*
 * Requests scene 0 when the vehicle enters.
 */
#include "routes/transfers/MissionTrigger.h"

#include "routes/transfers/Transfer.h"

namespace game {

void MissionTrigger::Describe(ClassInfo<MissionTrigger>&) {}

void MissionTrigger::OnTriggerEnter(GameObject& other) {
    // No start is set, so the answer goes unused.
    transfer::Leave(other, transfer::Scene(0));
}

}  // namespace game
