/*
 * Leads to the same scene and start as AMendTrigger; the name passed to SetStart tells the two
 * apart in the log.
 */
#include "routes/transfers/AnuMate.h"

#include "garage/GarageScript.h"
#include "routes/transfers/Transfer.h"

namespace game {

void AnuMate::Describe(ClassInfo<AnuMate>& c) {
    c.Field("LoadingCanvas", &AnuMate::LoadingCanvas);
}

void AnuMate::OnTriggerEnter(GameObject& other) {
    if (transfer::Leave(other, LoadingCanvas, transfer::Scene(12)))
        transfer::SetStart(&GarageScript::OpenStart, "GarageScript", "AnuMate");
}

}  // namespace game
