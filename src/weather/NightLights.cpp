/*
 * Follows the shared day-cycle step by switching the mesh renderer, not the object, so steps 8 to
 * 11 are dark between two glowing spans.
 */
#include "weather/NightLights.h"

#include "weather/DepartureCycle.h"
#include "weather/Dressing.h"

namespace game {

void NightLights::Describe(ClassInfo<NightLights>& c) {
    c.Field("AD", &NightLights::AD);
}

void NightLights::Update() {
    AD = DepartureCycle::AutoDeparture;
    bool glow = (AD >= 4 && AD <= 7) || (AD >= 12 && AD <= 20);
    if (engine::MeshRenderer* r = OwnMesh(*this)) r->enabled = glow;
}

}  // namespace game
