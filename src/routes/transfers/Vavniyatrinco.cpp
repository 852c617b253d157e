/*
 * Asks Leave to go to scene 15 when something enters the trigger, and selects the CarSelect open
 * start once Leave has returned true.
 */
#include "routes/transfers/Vavniyatrinco.h"

#include "routes/CarSelect.h"
#include "routes/transfers/Transfer.h"

namespace game {

void Vavniyatrinco::Describe(ClassInfo<Vavniyatrinco>& c) {
    c.Field("LoadingImage", &Vavniyatrinco::LoadingImage);
}

void Vavniyatrinco::OnTriggerEnter(GameObject& other) {
    if (transfer::Leave(other, LoadingImage, transfer::Scene(15)))
        transfer::SetStart(&CarSelect::Open, "CarSelect", "Vavniyatrinco");
}

}  // namespace game
