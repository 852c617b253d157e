/*
 * Chooses the road piece for Vavuniya from the route number that RouteSelect holds. Start keeps a
 * copy of the number and passes it to RegionRoute together with a table of the ways through the
 * town and the end point. The table does the work of a chain of conditions: a new way is a new
 * row, with a member and a described field to match.
 */
#include "routes/VavuniyaN.h"

#include "game/RouteNetwork.h"
#include "routes/RegionRoute.h"
#include "routes/RouteSelect.h"

namespace game {

// The towns are spelt in several ways in these names, as in VaniaKilinochchi and
// KilinochchiVavniya. Each string repeats the spelling of its own member, so a change to one has
// to take the other into account.
void VavuniyaN::Describe(ClassInfo<VavuniyaN>& c) {
    c.Field("Route", &VavuniyaN::Route)
        .Field("AnuradhapuraKilinochchi", &VavuniyaN::AnuradhapuraKilinochchi)
        .Field("KilinochchiAnuradapura", &VavuniyaN::KilinochchiAnuradapura)
        .Field("MannarTrincomalee", &VavuniyaN::MannarTrincomalee)
        .Field("TrincomaleeMannar", &VavuniyaN::TrincomaleeMannar)
        .Field("TrincomaleeKilinochchi", &VavuniyaN::TrincomaleeKilinochchi)
        .Field("KilinochchiTrincomalee", &VavuniyaN::KilinochchiTrincomalee)
        .Field("MannarKilinochchi", &VavuniyaN::MannarKilinochchi)
        .Field("KilinochchiMannar", &VavuniyaN::KilinochchiMannar)
        .Field("AnuradhapuraTrincomalee", &VavuniyaN::AnuradhapuraTrincomalee)
        .Field("TrincomaleeAnuradapura", &VavuniyaN::TrincomaleeAnuradapura)
        .Field("AnuradhapuraMannar", &VavuniyaN::AnuradhapuraMannar)
        .Field("MannarAnuradapura", &VavuniyaN::MannarAnuradapura)
        .Field("VaniaKilinochchi", &VavuniyaN::VaniaKilinochchi)
        .Field("KilinochchiVavniya", &VavuniyaN::KilinochchiVavniya)
        .Field("VavuniyaTrincomalee", &VavuniyaN::VavuniyaTrincomalee)
        .Field("TrincomaleeVavuniya", &VavuniyaN::TrincomaleeVavuniya)
        .Field("MannarVavuniya", &VavuniyaN::MannarVavuniya)
        .Field("VavuniaMannar", &VavuniyaN::VavuniaMannar)
        .Field("VavuniyaAnuradapura", &VavuniyaN::VavuniyaAnuradapura)
        .Field("AnuradhapuraVavuniya", &VavuniyaN::AnuradhapuraVavuniya)
        .Field("Trigger", &VavuniyaN::Trigger);
}

void VavuniyaN::Start() {
    using namespace RouteNetwork;
    using RegionRoute::kHere;
    // Read once at scene start; a later change of the number does not reach this copy.
    Route = RouteSelect::RouteNumber;
    // The order within a row matters, since it gives the direction of travel: with Kilinochchi
    // before and Anuradhapura after, the piece is KilinochchiAnuradapura, and the other way round
    // it is AnuradhapuraKilinochchi. The first twelve rows pass through, and the last eight use
    // kHere in the first place for a trip that starts here or in the second for one that ends
    // here.
    RegionRoute::Activate(Route, Vavuniya,
                          {
                              {Anuradhapura, Kilinochchi, &AnuradhapuraKilinochchi},
                              {Kilinochchi, Anuradhapura, &KilinochchiAnuradapura},
                              {Mannar, Trincomalee, &MannarTrincomalee},
                              {Trincomalee, Mannar, &TrincomaleeMannar},
                              {Trincomalee, Kilinochchi, &TrincomaleeKilinochchi},
                              {Kilinochchi, Trincomalee, &KilinochchiTrincomalee},
                              {Mannar, Kilinochchi, &MannarKilinochchi},
                              {Kilinochchi, Mannar, &KilinochchiMannar},
                              {Anuradhapura, Trincomalee, &AnuradhapuraTrincomalee},
                              {Trincomalee, Anuradhapura, &TrincomaleeAnuradapura},
                              {Anuradhapura, Mannar, &AnuradhapuraMannar},
                              {Mannar, Anuradhapura, &MannarAnuradapura},
                              {kHere, Kilinochchi, &VaniaKilinochchi},
                              {Kilinochchi, kHere, &KilinochchiVavniya},
                              {kHere, Trincomalee, &VavuniyaTrincomalee},
                              {Trincomalee, kHere, &TrincomaleeVavuniya},
                              {Mannar, kHere, &MannarVavuniya},
                              {kHere, Mannar, &VavuniaMannar},
                              {kHere, Anuradhapura, &VavuniyaAnuradapura},
                              {Anuradhapura, kHere, &AnuradhapuraVavuniya},
                          },
                          Trigger);
}

}  // namespace game
