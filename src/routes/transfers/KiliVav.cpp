/*
 * Requests scene 6 and stores the open start in BusType directly, where AnuMate goes through
 * GarageScript for the same start.
 */
#include "routes/transfers/KiliVav.h"

#include "game/GarageScriptState.h"
#include "routes/transfers/Transfer.h"

namespace game {

void KiliVav::Describe(ClassInfo<KiliVav>& c) {
    c.Field("LoadingCanvas", &KiliVav::LoadingCanvas);
}

void KiliVav::OnTriggerEnter(GameObject& other) {
    if (transfer::Leave(other, LoadingCanvas, transfer::Scene(6)))
        GarageScriptState::BusType = transfer::kOpen;
}

}  // namespace game
