/*
 * Hands the chosen route and a small table of ways through Trincomalee to RegionRoute, which picks
 * the piece.
 */
#include "routes/TrincomaleeN.h"

#include "game/RouteNetwork.h"
#include "routes/RegionRoute.h"
#include "routes/RouteSelect.h"

namespace game {

void TrincomaleeN::Describe(ClassInfo<TrincomaleeN>& c) {
    c.Field("Route", &TrincomaleeN::Route)
        .Field("VavuniaTrincomalee", &TrincomaleeN::VavuniaTrincomalee)
        .Field("TrincomaleeVavunia", &TrincomaleeN::TrincomaleeVavunia)
        .Field("Trigger", &TrincomaleeN::Trigger);
}

void TrincomaleeN::Start() {
    using namespace RouteNetwork;
    using RegionRoute::kHere;
    Route = RouteSelect::RouteNumber;
    // A row holds the town before, the town after and the piece for that way. Vavuniya is the one
    // neighbour here, so two rows cover arriving and setting out.
    RegionRoute::Activate(Route, Trincomalee,
                          {
                              {Vavuniya, kHere, &VavuniaTrincomalee},
                              {kHere, Vavuniya, &TrincomaleeVavunia},
                          },
                          Trigger);
}

}  // namespace game
