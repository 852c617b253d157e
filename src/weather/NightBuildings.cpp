/*
 * Copies the shared day-cycle step on each update and dresses the mesh in Night on steps 5, 6 and
 * 13 to 18, otherwise in Day.
 */
#include "weather/NightBuildings.h"

#include "weather/DepartureCycle.h"
#include "weather/Dressing.h"

namespace game {

void NightBuildings::Describe(ClassInfo<NightBuildings>& c) {
    c.Field("Day", &NightBuildings::Day)
        .Field("Night", &NightBuildings::Night)
        .Field("AD", &NightBuildings::AD);
}

void NightBuildings::Update() {
    AD = DepartureCycle::AutoDeparture;
    bool lit = AD == 5 || AD == 6 || (AD >= 13 && AD <= 18);
    Dress(*this, lit ? Night : Day);
}

}  // namespace game
