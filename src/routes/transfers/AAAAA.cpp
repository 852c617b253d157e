/*
 * Requests scene 13 when the vehicle enters, then has this scene's CarSelect set the open start
 * for the next region.
 */
#include "routes/transfers/AAAAA.h"

#include "routes/CarSelect.h"
#include "routes/transfers/Transfer.h"

namespace game {

void AAAAA::Describe(ClassInfo<AAAAA>& c) {
    c.Field("Scenenumber", &AAAAA::Scenenumber).Field("LoadingImage", &AAAAA::LoadingImage);
}

void AAAAA::OnTriggerEnter(GameObject& other) {
    if (transfer::Leave(other, LoadingImage, transfer::Scene(13)))
        transfer::SetStart(&CarSelect::Open, "CarSelect", "AAAAA");
}

}  // namespace game
