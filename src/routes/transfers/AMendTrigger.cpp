/*
 * Requests scene 12 when the vehicle enters and calls OpenStart on this scene's GarageScript; for
 * other bodies it does neither.
 */
#include "routes/transfers/AMendTrigger.h"

#include "garage/GarageScript.h"
#include "routes/transfers/Transfer.h"

namespace game {

void AMendTrigger::Describe(ClassInfo<AMendTrigger>& c) {
    c.Field("LoadingCanvas", &AMendTrigger::LoadingCanvas);
}

void AMendTrigger::OnTriggerEnter(GameObject& other) {
    if (transfer::Leave(other, LoadingCanvas, transfer::Scene(12)))
        transfer::SetStart(&GarageScript::OpenStart, "GarageScript", "AMendTrigger");
}

}  // namespace game
