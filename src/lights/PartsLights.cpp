/*
 * Copies the shared LED mode into led at start and on each update, showing Lights at 2 and hiding
 * it otherwise.
 */
#include "lights/PartsLights.h"

#include "driving/Keys.h"

namespace game {

void PartsLights::Describe(ClassInfo<PartsLights>& c) {
    c.Field("led", &PartsLights::led);
    c.Field("Lights", &PartsLights::Lights);
}

void PartsLights::Start() {
    Mirror();
}

void PartsLights::Update() {
    Mirror();
}

void PartsLights::Mirror() {
    led = Keys::LedMod;
    Lights->SetActive(led == 2);
}

}  // namespace game
