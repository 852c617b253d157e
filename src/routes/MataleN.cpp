/*
 * Maps the route chosen in RouteSelect to one of six pieces at Matale, between Kandy and
 * Anuradhapura. Start stores the number and passes it on with the table and the trigger.
 */
#include "routes/MataleN.h"

#include "game/RouteNetwork.h"
#include "routes/RegionRoute.h"
#include "routes/RouteSelect.h"

namespace game {

void MataleN::Describe(ClassInfo<MataleN>& c) {
    c.Field("Route", &MataleN::Route)
        .Field("KandyAnuradapura", &MataleN::KandyAnuradapura)
        .Field("AnuradhapuraKandy", &MataleN::AnuradhapuraKandy)
        .Field("AnuradhapuraMatale", &MataleN::AnuradhapuraMatale)
        .Field("MataleAnuradapura", &MataleN::MataleAnuradapura)
        .Field("KandyMatale", &MataleN::KandyMatale)
        .Field("MataleKandy", &MataleN::MataleKandy)
        .Field("Trigger", &MataleN::Trigger);
}

void MataleN::Start() {
    using namespace RouteNetwork;
    using RegionRoute::kHere;
    Route = RouteSelect::RouteNumber;
    // Rows are from, to, piece, with a separate piece for each direction: a route from Kandy on to
    // Anuradhapura takes KandyAnuradapura, and one that ends here after Kandy takes KandyMatale.
    RegionRoute::Activate(Route, Matale,
                          {
                              {Kandy, Anuradhapura, &KandyAnuradapura},
                              {Anuradhapura, Kandy, &AnuradhapuraKandy},
                              {Anuradhapura, kHere, &AnuradhapuraMatale},
                              {kHere, Anuradhapura, &MataleAnuradapura},
                              {Kandy, kHere, &KandyMatale},
                              {kHere, Kandy, &MataleKandy},
                          },
                          Trigger);
}

}  // namespace game
