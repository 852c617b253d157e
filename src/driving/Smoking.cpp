/*
 * Smoke follows Controller's own active flag on every frame, whatever the state of Controller's
 * parents.
 */
#include "driving/Smoking.h"

namespace game {

void Smoking::Describe(ClassInfo<Smoking>& c) {
    c.Field("Controller", &Smoking::Controller).Field("Smoke", &Smoking::Smoke);
}

void Smoking::Update() {
    Smoke->SetActive(Controller->activeSelf());
}

}  // namespace game
