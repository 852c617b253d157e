/*
 * Takes the route number from RouteSelect at start and gives RegionRoute::Activate the table that
 * pairs each way through this town with its piece. Activate compares town numbers, so the field
 * names play no part in the match.
 */
#include "routes/PolonnaruwaN.h"

#include "game/RouteNetwork.h"
#include "routes/RegionRoute.h"
#include "routes/RouteSelect.h"

namespace game {

void PolonnaruwaN::Describe(ClassInfo<PolonnaruwaN>& c) {
    c.Field("Route", &PolonnaruwaN::Route)
        .Field("AnuradhapuraBatticaloa", &PolonnaruwaN::AnuradhapuraBatticaloa)
        .Field("BatticaloaAnuradapura", &PolonnaruwaN::BatticaloaAnuradapura)
        .Field("AnuradhapuraPolonnaruwa", &PolonnaruwaN::AnuradhapuraPolonnaruwa)
        .Field("PolonnaruwaAnuradapura", &PolonnaruwaN::PolonnaruwaAnuradapura)
        .Field("PolonnaruwaBatticaloa", &PolonnaruwaN::PolonnaruwaBatticaloa)
        .Field("BatticaloaPolonnaruwa", &PolonnaruwaN::BatticaloaPolonnaruwa)
        .Field("Trigger", &PolonnaruwaN::Trigger);
}

void PolonnaruwaN::Start() {
    using namespace RouteNetwork;
    using RegionRoute::kHere;
    Route = RouteSelect::RouteNumber;
    // Two neighbours and kHere give 3 x 2 = 6 ordered pairs, one row each. Direction counts:
    // entering from Batticaloa and leaving for Anuradhapura matches the second row, the opposite
    // trip the first.
    RegionRoute::Activate(Route, Polonnaruwa,
                          {
                              {Anuradhapura, Batticaloa, &AnuradhapuraBatticaloa},
                              {Batticaloa, Anuradhapura, &BatticaloaAnuradapura},
                              {Anuradhapura, kHere, &AnuradhapuraPolonnaruwa},
                              {kHere, Anuradhapura, &PolonnaruwaAnuradapura},
                              {kHere, Batticaloa, &PolonnaruwaBatticaloa},
                              {Batticaloa, kHere, &BatticaloaPolonnaruwa},
                          },
                          Trigger);
}

}  // namespace game
