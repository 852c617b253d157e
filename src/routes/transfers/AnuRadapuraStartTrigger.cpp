/*
 * Sends the vehicle on to scene 9 and sets the open start. Without a CarSelect in this scene the
 * load still goes ahead, and an error is logged.
 */
#include "routes/transfers/AnuRadapuraStartTrigger.h"

#include "routes/CarSelect.h"
#include "routes/transfers/Transfer.h"

namespace game {

void AnuRadapuraStartTrigger::Describe(ClassInfo<AnuRadapuraStartTrigger>& c) {
    c.Field("LoadingImage", &AnuRadapuraStartTrigger::LoadingImage);
}

void AnuRadapuraStartTrigger::OnTriggerEnter(GameObject& other) {
    if (transfer::Leave(other, LoadingImage, transfer::Scene(9)))
        transfer::SetStart(&CarSelect::Open, "CarSelect", "AnuRadapuraStartTrigger");
}

}  // namespace game
