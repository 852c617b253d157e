/*
 * Leaves for scene 14 on trigger entry and sets the CarSelect open start if Leave returns true.
 */
#include "routes/transfers/VavuniaMannarama.h"

#include "routes/CarSelect.h"
#include "routes/transfers/Transfer.h"

namespace game {

void VavuniaMannarama::Describe(ClassInfo<VavuniaMannarama>& c) {
    // Scenenumber is described but not read in OnTriggerEnter, so another value does not move the
    // target.
    c.Field("Scenenumber", &VavuniaMannarama::Scenenumber)
        .Field("LoadingImage", &VavuniaMannarama::LoadingImage);
}

void VavuniaMannarama::OnTriggerEnter(GameObject& other) {
    if (transfer::Leave(other, LoadingImage, transfer::Scene(14)))
        transfer::SetStart(&CarSelect::Open, "CarSelect", "VavuniaMannarama");
}

}  // namespace game
