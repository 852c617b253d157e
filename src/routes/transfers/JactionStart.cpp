/*
 * Requests scene 9 and writes the junction start straight into the shared BusType, so no
 * GarageScript has to be found in this scene.
 */
#include "routes/transfers/JactionStart.h"

#include "game/GarageScriptState.h"
#include "routes/transfers/Transfer.h"

namespace game {

void JactionStart::Describe(ClassInfo<JactionStart>& c) {
    c.Field("Scenenumber", &JactionStart::Scenenumber)
        .Field("LoadingCanvas", &JactionStart::LoadingCanvas);
}

void JactionStart::OnTriggerEnter(GameObject& other) {
    if (transfer::Leave(other, LoadingCanvas, transfer::Scene(9)))
        GarageScriptState::BusType = transfer::kJunction;
}

}  // namespace game
