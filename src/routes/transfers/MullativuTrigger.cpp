/*
 * Requests scene 3 for the vehicle and has CarSelect set the junction start.
 */
#include "routes/transfers/MullativuTrigger.h"

#include "routes/CarSelect.h"
#include "routes/transfers/Transfer.h"

namespace game {

void MullativuTrigger::Describe(ClassInfo<MullativuTrigger>& c) {
    c.Field("Scenenumber", &MullativuTrigger::Scenenumber)
        .Field("LoadingImage", &MullativuTrigger::LoadingImage);
}

void MullativuTrigger::OnTriggerEnter(GameObject& other) {
    // The target comes from this constant, so a changed Scenenumber leads nowhere else.
    if (transfer::Leave(other, LoadingImage, transfer::Scene(3)))
        transfer::SetStart(&CarSelect::Junction, "CarSelect", "MullativuTrigger");
}

}  // namespace game
