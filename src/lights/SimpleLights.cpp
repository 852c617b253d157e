/*
 * Copies the shared LEDs value into L at start and on each update; Led shows at 2, otherwise it is
 * hidden.
 */
#include "lights/SimpleLights.h"

namespace game {

void SimpleLights::Describe(ClassInfo<SimpleLights>& c) {
    c.Field("L", &SimpleLights::L);
    c.Field("Led", &SimpleLights::Led);
}

void SimpleLights::Start() {
    Mirror();
}

void SimpleLights::Update() {
    Mirror();
}

void SimpleLights::Mirror() {
    L = PedalScriptState::LEDs;
    Led->SetActive(L == 2);
}

}  // namespace game
