/*
 * Requests scene 5 and sets the start through JunctionTwo, where ManVav and KuruKan call Junction
 * for their regions.
 */
#include "routes/transfers/PoloAnu.h"

#include "routes/CarSelect.h"
#include "routes/transfers/Transfer.h"

namespace game {

void PoloAnu::Describe(ClassInfo<PoloAnu>& c) {
    c.Field("LoadingImage", &PoloAnu::LoadingImage);
}

void PoloAnu::OnTriggerEnter(GameObject& other) {
    if (transfer::Leave(other, LoadingImage, transfer::Scene(5)))
        transfer::SetStart(&CarSelect::JunctionTwo, "CarSelect", "PoloAnu");
}

}  // namespace game
