/*
 * Passes whatever enters the trigger to Leave with scene 4 as the target, and picks the
 * JunctionTwo start if Leave returns true.
 */
#include "routes/transfers/TrinVav.h"

#include "routes/CarSelect.h"
#include "routes/transfers/Transfer.h"

namespace game {

void TrinVav::Describe(ClassInfo<TrinVav>& c) {
    c.Field("LoadingImage", &TrinVav::LoadingImage);
}

void TrinVav::OnTriggerEnter(GameObject& other) {
    if (transfer::Leave(other, LoadingImage, transfer::Scene(4)))
        transfer::SetStart(&CarSelect::JunctionTwo, "CarSelect", "TrinVav");
}

}  // namespace game
