/*
 * Requests scene 11 for the vehicle and has CarSelect set the open start while this scene is still
 * there.
 */
#include "routes/transfers/KanKuru.h"

#include "routes/CarSelect.h"
#include "routes/transfers/Transfer.h"

namespace game {

void KanKuru::Describe(ClassInfo<KanKuru>& c) {
    c.Field("LoadingImage", &KanKuru::LoadingImage);
}

void KanKuru::OnTriggerEnter(GameObject& other) {
    if (transfer::Leave(other, LoadingImage, transfer::Scene(11)))
        transfer::SetStart(&CarSelect::Open, "CarSelect", "KanKuru");
}

}  // namespace game
