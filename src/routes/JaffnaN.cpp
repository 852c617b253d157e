/*
 * Copies the route number from RouteSelect and hands it to RegionRoute::Activate with a table of
 * the two ways through Jaffna.
 */
#include "routes/JaffnaN.h"

#include "game/RouteNetwork.h"
#include "routes/RegionRoute.h"
#include "routes/RouteSelect.h"

namespace game {

void JaffnaN::Describe(ClassInfo<JaffnaN>& c) {
    c.Field("Route", &JaffnaN::Route)
        .Field("KilinochchiJaffna", &JaffnaN::KilinochchiJaffna)
        .Field("JaffnaKilinochchi", &JaffnaN::JaffnaKilinochchi)
        .Field("Trigger", &JaffnaN::Trigger);
}

void JaffnaN::Start() {
    using namespace RouteNetwork;
    using RegionRoute::kHere;
    Route = RouteSelect::RouteNumber;
    // Each row reads from, to, piece. Kilinochchi is the one neighbour listed, so both rows have
    // kHere on the other side.
    RegionRoute::Activate(Route, Jaffna,
                          {
                              {Kilinochchi, kHere, &KilinochchiJaffna},
                              {kHere, Kilinochchi, &JaffnaKilinochchi},
                          },
                          Trigger);
}

}  // namespace game
