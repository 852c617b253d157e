/*
 * Chooses the road material on each update: Shine on steps 5 to 10 unless the reflections setting
 * is 2, otherwise Mat. Any other setting, 0 included, counts as on.
 */
#include "weather/RoadReflections.h"

#include "frontend/HomeScript.h"
#include "weather/DepartureCycle.h"
#include "weather/Dressing.h"

namespace game {

void RoadReflections::Describe(ClassInfo<RoadReflections>& c) {
    c.Field("Shine", &RoadReflections::Shine)
        .Field("Mat", &RoadReflections::Mat)
        .Field("AD", &RoadReflections::AD)
        .Field("RF", &RoadReflections::RF);
}

void RoadReflections::Update() {
    AD = DepartureCycle::AutoDeparture;
    RF = HomeScript::RR;
    bool wet = AD >= 5 && AD <= 10 && RF != 2;
    Dress(*this, wet ? Shine : Mat);
}

}  // namespace game
