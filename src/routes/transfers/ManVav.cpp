/*
 * Shows the loading picture, requests scene 4 and has this scene's CarSelect set the junction
 * start for it.
 */
#include "routes/transfers/ManVav.h"

#include "routes/CarSelect.h"
#include "routes/transfers/Transfer.h"

namespace game {

void ManVav::Describe(ClassInfo<ManVav>& c) {
    c.Field("LoadingImage", &ManVav::LoadingImage);
}

void ManVav::OnTriggerEnter(GameObject& other) {
    if (transfer::Leave(other, LoadingImage, transfer::Scene(4)))
        transfer::SetStart(&CarSelect::Junction, "CarSelect", "ManVav");
}

}  // namespace game
