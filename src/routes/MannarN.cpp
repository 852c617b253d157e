/*
 * Reads the route number from RouteSelect and lets RegionRoute::Activate choose between arriving
 * in Mannar and leaving it.
 */
#include "routes/MannarN.h"

#include "game/RouteNetwork.h"
#include "routes/RegionRoute.h"
#include "routes/RouteSelect.h"

namespace game {

void MannarN::Describe(ClassInfo<MannarN>& c) {
    c.Field("Route", &MannarN::Route)
        .Field("VavuniaMannar", &MannarN::VavuniaMannar)
        .Field("MannarVavunia", &MannarN::MannarVavunia)
        .Field("Trigger", &MannarN::Trigger);
}

void MannarN::Start() {
    using namespace RouteNetwork;
    using RegionRoute::kHere;
    Route = RouteSelect::RouteNumber;
    // Vavuniya is the one neighbour listed, so there is no row for driving through: a route begins
    // or ends here.
    RegionRoute::Activate(Route, Mannar,
                          {
                              {Vavuniya, kHere, &VavuniaMannar},
                              {kHere, Vavuniya, &MannarVavunia},
                          },
                          Trigger);
}

}  // namespace game
