/*
 * Loads the region one build index down and sets the garage bus's junction start.
 */
#include "routes/transfers/MULKIL.h"

#include "garage/GarageScript.h"
#include "routes/transfers/Transfer.h"

namespace game {

void MULKIL::Describe(ClassInfo<MULKIL>& c) {
    c.Field("Scenenumber", &MULKIL::Scenenumber).Field("LoadingCanvas", &MULKIL::LoadingCanvas);
}

void MULKIL::OnTriggerEnter(GameObject& other) {
    // Scenenumber plays no part: from scene 10, Step(-1) leads to 9.
    if (transfer::Leave(other, LoadingCanvas, transfer::Step(-1)))
        transfer::SetStart(&GarageScript::JunctionStart, "GarageScript", "MULKIL");
}

}  // namespace game
