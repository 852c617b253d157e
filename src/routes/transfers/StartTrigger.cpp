/*
 * The counterpart of EndTrigger: loads the region one build index down and sets the close start,
 * through CarSelect rather than by writing CarType.
 */
#include "routes/transfers/StartTrigger.h"

#include "routes/CarSelect.h"
#include "routes/transfers/Transfer.h"

namespace game {

void StartTrigger::Describe(ClassInfo<StartTrigger>& c) {
    c.Field("Scenenumber", &StartTrigger::Scenenumber)
        .Field("LoadingImage", &StartTrigger::LoadingImage);
}

void StartTrigger::OnTriggerEnter(GameObject& other) {
    if (transfer::Leave(other, LoadingImage, transfer::Step(-1)))
        transfer::SetStart(&CarSelect::Close, "CarSelect", "StartTrigger");
}

}  // namespace game
