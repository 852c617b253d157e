/*
 * Matches the route chosen in RouteSelect to one of twelve direction-specific pieces of the Kandy
 * junction. Start stores the number in Route and passes it on with a table keyed by the towns
 * before and after Kandy; RegionRoute::Activate does the choosing.
 */
#include "routes/KandyN.h"

#include "game/RouteNetwork.h"
#include "routes/RegionRoute.h"
#include "routes/RouteSelect.h"

namespace game {

void KandyN::Describe(ClassInfo<KandyN>& c) {
    // Each string repeats its member's spelling exactly, so Mathale stands beside the town
    // constant Matale, and both NuwaraEliya and Nuwaraeliya occur.
    c.Field("Route", &KandyN::Route)
        .Field("MathaleNuwaraEliya", &KandyN::MathaleNuwaraEliya)
        .Field("NuwaraEliyaMathale", &KandyN::NuwaraEliyaMathale)
        .Field("MathaleKurunegala", &KandyN::MathaleKurunegala)
        .Field("KurunegalaMathale", &KandyN::KurunegalaMathale)
        .Field("NuwaraeliyaKurunegala", &KandyN::NuwaraeliyaKurunegala)
        .Field("KurunegalaNuwaraeliya", &KandyN::KurunegalaNuwaraeliya)
        .Field("KandyMathale", &KandyN::KandyMathale)
        .Field("MathaleKandy", &KandyN::MathaleKandy)
        .Field("KandyKurunegala", &KandyN::KandyKurunegala)
        .Field("KurunegalaKandy", &KandyN::KurunegalaKandy)
        .Field("KandyNuwaraeliya", &KandyN::KandyNuwaraeliya)
        .Field("NuwaraeliyaKandy", &KandyN::NuwaraeliyaKandy)
        .Field("Trigger", &KandyN::Trigger);
}

void KandyN::Start() {
    using namespace RouteNetwork;
    using RegionRoute::kHere;
    Route = RouteSelect::RouteNumber;
    // Three neighbours give six ways through, three starts and three ends, hence twelve rows. The
    // order of from and to matters: arriving from Matale and leaving for Kurunegala is
    // MathaleKurunegala, while the way back is a row and a piece of its own.
    RegionRoute::Activate(Route, Kandy,
                          {
                              {Matale, NuwaraEliya, &MathaleNuwaraEliya},
                              {NuwaraEliya, Matale, &NuwaraEliyaMathale},
                              {Matale, Kurunegala, &MathaleKurunegala},
                              {Kurunegala, Matale, &KurunegalaMathale},
                              {NuwaraEliya, Kurunegala, &NuwaraeliyaKurunegala},
                              {Kurunegala, NuwaraEliya, &KurunegalaNuwaraeliya},
                              {kHere, Matale, &KandyMathale},
                              {Matale, kHere, &MathaleKandy},
                              {kHere, Kurunegala, &KandyKurunegala},
                              {Kurunegala, kHere, &KurunegalaKandy},
                              {kHere, NuwaraEliya, &KandyNuwaraeliya},
                              {NuwaraEliya, kHere, &NuwaraeliyaKandy},
                          },
                          Trigger);
}

}  // namespace game
