/*
 * Requests scene 9 when the vehicle enters and has this scene's GarageScript set the end start for
 * it.
 */
#include "routes/transfers/Mt.h"

#include "garage/GarageScript.h"
#include "routes/transfers/Transfer.h"

namespace game {

void Mt::Describe(ClassInfo<Mt>& c) {
    c.Field("LoadingCanvas", &Mt::LoadingCanvas);
}

void Mt::OnTriggerEnter(GameObject& other) {
    if (transfer::Leave(other, LoadingCanvas, transfer::Scene(9)))
        transfer::SetStart(&GarageScript::EndStart, "GarageScript", "Mt");
}

}  // namespace game
