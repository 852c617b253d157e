/*
 * Leaves for scene 4 on trigger entry, and sets GarageScript's EndStart, not a CarSelect start, if
 * Leave returns true.
 */
#include "routes/transfers/VavuniayaStrat.h"

#include "garage/GarageScript.h"
#include "routes/transfers/Transfer.h"

namespace game {

void VavuniayaStrat::Describe(ClassInfo<VavuniayaStrat>& c) {
    c.Field("LoadingCanvas", &VavuniayaStrat::LoadingCanvas);
}

void VavuniayaStrat::OnTriggerEnter(GameObject& other) {
    if (transfer::Leave(other, LoadingCanvas, transfer::Scene(4)))
        transfer::SetStart(&GarageScript::EndStart, "GarageScript", "VavuniayaStrat");
}

}  // namespace game
