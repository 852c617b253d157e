/*
 * Maps the route chosen in RouteSelect to one of six pieces at Kurunegala, which lies between
 * Kandy and Puttalama. Start stores the number and leaves the choice to RegionRoute::Activate.
 */
#include "routes/KurunegalaN.h"

#include "game/RouteNetwork.h"
#include "routes/RegionRoute.h"
#include "routes/RouteSelect.h"

namespace game {

void KurunegalaN::Describe(ClassInfo<KurunegalaN>& c) {
    c.Field("Route", &KurunegalaN::Route)
        .Field("KandyPuttalama", &KurunegalaN::KandyPuttalama)
        .Field("PuttalamaKandy", &KurunegalaN::PuttalamaKandy)
        .Field("KurunegalaPuttalama", &KurunegalaN::KurunegalaPuttalama)
        .Field("PuttalamaKurunegala", &KurunegalaN::PuttalamaKurunegala)
        .Field("KurunegalaKandy", &KurunegalaN::KurunegalaKandy)
        .Field("KandyKurunegala", &KurunegalaN::KandyKurunegala)
        .Field("Trigger", &KurunegalaN::Trigger);
}

void KurunegalaN::Start() {
    using namespace RouteNetwork;
    using RegionRoute::kHere;
    Route = RouteSelect::RouteNumber;
    // Two neighbours give two ways through, two starts and two ends. Direction counts: from Kandy
    // towards Puttalama is KandyPuttalama, the opposite way PuttalamaKandy, and a trip that begins
    // here has kHere in the first column.
    RegionRoute::Activate(Route, Kurunegala,
                          {
                              {Kandy, Puttalama, &KandyPuttalama},
                              {Puttalama, Kandy, &PuttalamaKandy},
                              {kHere, Puttalama, &KurunegalaPuttalama},
                              {Puttalama, kHere, &PuttalamaKurunegala},
                              {kHere, Kandy, &KurunegalaKandy},
                              {Kandy, kHere, &KandyKurunegala},
                          },
                          Trigger);
}

}  // namespace game
