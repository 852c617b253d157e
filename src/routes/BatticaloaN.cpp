/*
 * Hands RouteSelect's number to RegionRoute::Activate at start, together with the pieces for this
 * region.
 */
#include "routes/BatticaloaN.h"

#include "game/RouteNetwork.h"
#include "routes/RegionRoute.h"
#include "routes/RouteSelect.h"

namespace game {

void BatticaloaN::Describe(ClassInfo<BatticaloaN>& c) {
    c.Field("Route", &BatticaloaN::Route)
        .Field("PolonnaruwaBatticaloa", &BatticaloaN::PolonnaruwaBatticaloa)
        .Field("BatticaloaPolonnaruwa", &BatticaloaN::BatticaloaPolonnaruwa)
        .Field("Trigger", &BatticaloaN::Trigger);
}

void BatticaloaN::Start() {
    using namespace RouteNetwork;
    using RegionRoute::kHere;
    Route = RouteSelect::RouteNumber;
    // Polonnaruwa is the only neighbour in the table, so both rows have kHere on one side: a trip
    // either ends in Batticaloa or starts there.
    RegionRoute::Activate(Route, Batticaloa,
                          {
                              {Polonnaruwa, kHere, &PolonnaruwaBatticaloa},
                              {kHere, Polonnaruwa, &BatticaloaPolonnaruwa},
                          },
                          Trigger);
}

}  // namespace game
