/*
 * Leads to the region and start that its fields name, after checking both.
 */
#include "routes/transfers/BusTransfer.h"

#include <string>

#include "game/GarageScriptState.h"
#include "routes/ElevenTown.h"
#include "routes/transfers/Transfer.h"

namespace game {

void BusTransfer::Describe(ClassInfo<BusTransfer>& c) {
    c.Field("Scene", &BusTransfer::Scene)
        .Field("Placement", &BusTransfer::Placement)
        .Field("LoadingCanvas", &BusTransfer::LoadingCanvas);
}

void BusTransfer::OnTriggerEnter(GameObject& other) {
    // Tested ahead of the fields, so that other bodies passing through log no error.
    if (!other.CompareTag("Finish")) return;
    // Leading nowhere would strand the bus behind the loading canvas: refuse and say why.
    if (!ElevenTown::IsTown(Scene) || Placement < 1 || Placement > 5) {
        engine::Log::Error("BusTransfer: scene " + std::to_string(Scene) + " with start " +
                           std::to_string(Placement) +
                           " is not a region of the eleven-town trips; nothing is loaded");
        return;
    }
    // Placement goes straight into the shared BusType, with no GarageScript looked up: Scene 9
    // with Placement 4 does what JactionStart does.
    if (transfer::Leave(other, LoadingCanvas, transfer::Scene(Scene)))
        GarageScriptState::BusType = Placement;
}

}  // namespace game
