/*
 * Loads the region one build index up and writes the open start to the shared CarType itself.
 */
#include "routes/transfers/EndTrigger.h"

#include "game/CarSelectState.h"
#include "routes/transfers/Transfer.h"

namespace game {

void EndTrigger::Describe(ClassInfo<EndTrigger>& c) {
    c.Field("Scenenumber", &EndTrigger::Scenenumber)
        .Field("LoadingImage", &EndTrigger::LoadingImage);
}

void EndTrigger::OnTriggerEnter(GameObject& other) {
    // From scene 4, Step(1) leads to scene 5.
    if (transfer::Leave(other, LoadingImage, transfer::Step(1)))
        CarSelectState::CarType = transfer::kOpen;
}

}  // namespace game
