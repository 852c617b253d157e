/*
 * Calls Leave for scene 7 with the loading canvas first; a false result skips SetStart, so no
 * start is chosen for a refused object.
 */
#include "routes/transfers/VavMannar.h"

#include "garage/GarageScript.h"
#include "routes/transfers/Transfer.h"

namespace game {

void VavMannar::Describe(ClassInfo<VavMannar>& c) {
    c.Field("LoadingCanvas", &VavMannar::LoadingCanvas);
}

void VavMannar::OnTriggerEnter(GameObject& other) {
    if (transfer::Leave(other, LoadingCanvas, transfer::Scene(7)))
        transfer::SetStart(&GarageScript::OpenStart, "GarageScript", "VavMannar");
}

}  // namespace game
