/*
 * Requests scene 7 for a body tagged "Finish", then calls Junction on this scene's CarSelect;
 * other bodies change nothing.
 */
#include "routes/transfers/KuruKan.h"

#include "routes/CarSelect.h"
#include "routes/transfers/Transfer.h"

namespace game {

void KuruKan::Describe(ClassInfo<KuruKan>& c) {
    c.Field("LoadingImage", &KuruKan::LoadingImage);
}

void KuruKan::OnTriggerEnter(GameObject& other) {
    if (transfer::Leave(other, LoadingImage, transfer::Scene(7)))
        transfer::SetStart(&CarSelect::Junction, "CarSelect", "KuruKan");
}

}  // namespace game
