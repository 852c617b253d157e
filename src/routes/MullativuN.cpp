/*
 * Copies the route number from RouteSelect and lets RegionRoute::Activate choose between arriving
 * in Mullativu and leaving it.
 */
#include "routes/MullativuN.h"

#include "game/RouteNetwork.h"
#include "routes/RegionRoute.h"
#include "routes/RouteSelect.h"

namespace game {

void MullativuN::Describe(ClassInfo<MullativuN>& c) {
    c.Field("Route", &MullativuN::Route)
        .Field("KilinochchiMullativu", &MullativuN::KilinochchiMullativu)
        .Field("MullativuKilinochchi", &MullativuN::MullativuKilinochchi)
        .Field("Trigger", &MullativuN::Trigger);
}

void MullativuN::Start() {
    using namespace RouteNetwork;
    using RegionRoute::kHere;
    Route = RouteSelect::RouteNumber;
    // Kilinochchi is the one neighbour listed, so a route begins or ends here. kHere as the second
    // entry marks the arrival, as the first the departure.
    RegionRoute::Activate(Route, Mullativu,
                          {
                              {Kilinochchi, kHere, &KilinochchiMullativu},
                              {kHere, Kilinochchi, &MullativuKilinochchi},
                          },
                          Trigger);
}

}  // namespace game
