/*
 * Copies the route number chosen in RouteSelect into Route at start, then leaves the choice of
 * piece and the state of Trigger to RegionRoute::Activate, which gets this town's table of ways.
 */
#include "routes/NuwaraEliyaN.h"

#include "game/RouteNetwork.h"
#include "routes/RegionRoute.h"
#include "routes/RouteSelect.h"

namespace game {

void NuwaraEliyaN::Describe(ClassInfo<NuwaraEliyaN>& c) {
    c.Field("Route", &NuwaraEliyaN::Route)
        .Field("NuwaraEliyaKandy", &NuwaraEliyaN::NuwaraEliyaKandy)
        .Field("KandyNuwaraeliya", &NuwaraEliyaN::KandyNuwaraeliya)
        .Field("Trigger", &NuwaraEliyaN::Trigger);
}

void NuwaraEliyaN::Start() {
    using namespace RouteNetwork;
    using RegionRoute::kHere;
    Route = RouteSelect::RouteNumber;
    // Both rows hold kHere, so a piece exists only for trips that start or end here.
    RegionRoute::Activate(Route, NuwaraEliya,
                          {
                              {kHere, Kandy, &NuwaraEliyaKandy},
                              {Kandy, kHere, &KandyNuwaraeliya},
                          },
                          Trigger);
}

}  // namespace game
