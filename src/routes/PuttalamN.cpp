/*
 * Reads the route number that RouteSelect stored and hands it to RegionRoute::Activate with the
 * ways of this town, whose one neighbour in the table is Kurunegala.
 */
#include "routes/PuttalamN.h"

#include "game/RouteNetwork.h"
#include "routes/RegionRoute.h"
#include "routes/RouteSelect.h"

namespace game {

void PuttalamN::Describe(ClassInfo<PuttalamN>& c) {
    c.Field("Route", &PuttalamN::Route)
        .Field("PuttalamaKurunegala", &PuttalamN::PuttalamaKurunegala)
        .Field("KurunegalaPuttalama", &PuttalamN::KurunegalaPuttalama)
        .Field("Trigger", &PuttalamN::Trigger);
}

void PuttalamN::Start() {
    using namespace RouteNetwork;
    using RegionRoute::kHere;
    Route = RouteSelect::RouteNumber;
    // One neighbour gives two rows: kHere first for departures, kHere second for arrivals.
    RegionRoute::Activate(Route, Puttalama,
                          {
                              {kHere, Kurunegala, &PuttalamaKurunegala},
                              {Kurunegala, kHere, &KurunegalaPuttalama},
                          },
                          Trigger);
}

}  // namespace game
