/*
 * Picks the piece of road to show in this region from the route number. Start copies the number
 * chosen in RouteSelect and passes it to RegionRoute::Activate with a table of town pairs, each
 * tied to one of the object fields that Describe registers. The choice is made once, at start, so
 * the number has to be set before then.
 */
#include "routes/AnuradapuraN.h"

#include "game/RouteNetwork.h"
#include "routes/RegionRoute.h"
#include "routes/RouteSelect.h"

namespace game {

// Each string is registered separately from the C++ name beside it, so renaming a member leaves
// its registered name as it was.
void AnuradapuraN::Describe(ClassInfo<AnuradapuraN>& c) {
    c.Field("Route", &AnuradapuraN::Route)
        .Field("VavniaMatale", &AnuradapuraN::VavniaMatale)
        .Field("MataleVavunia", &AnuradapuraN::MataleVavunia)
        .Field("VavuniaPolonnaruwa", &AnuradapuraN::VavuniaPolonnaruwa)
        .Field("PolonnaruwaVavuniya", &AnuradapuraN::PolonnaruwaVavuniya)
        .Field("PolonnaruwaMatale", &AnuradapuraN::PolonnaruwaMatale)
        .Field("MatalePolonnaruwa", &AnuradapuraN::MatalePolonnaruwa)
        .Field("AnuradapuraVavunia", &AnuradapuraN::AnuradapuraVavunia)
        .Field("VavuniaAnuradapura", &AnuradapuraN::VavuniaAnuradapura)
        .Field("AnuradapuraPolonnaruwa", &AnuradapuraN::AnuradapuraPolonnaruwa)
        .Field("PolonnaruwaAnuradapura", &AnuradapuraN::PolonnaruwaAnuradapura)
        .Field("MataleAnuradapura", &AnuradapuraN::MataleAnuradapura)
        .Field("AnuradapuraMatale", &AnuradapuraN::AnuradapuraMatale)
        .Field("Trigger", &AnuradapuraN::Trigger);
}

void AnuradapuraN::Start() {
    using namespace RouteNetwork;
    using RegionRoute::kHere;
    Route = RouteSelect::RouteNumber;
    // Each row reads as town before, town after and the address of the piece for that direction.
    // Three neighbours and kHere, which stands for Anuradhapura itself as the start or end of a
    // trip, give 4 x 3 = 12 ordered pairs, so both directions of a road need their own row.
    RegionRoute::Activate(Route, Anuradhapura,
                          {
                              {Vavuniya, Matale, &VavniaMatale},
                              {Matale, Vavuniya, &MataleVavunia},
                              {Vavuniya, Polonnaruwa, &VavuniaPolonnaruwa},
                              {Polonnaruwa, Vavuniya, &PolonnaruwaVavuniya},
                              {Polonnaruwa, Matale, &PolonnaruwaMatale},
                              {Matale, Polonnaruwa, &MatalePolonnaruwa},
                              {kHere, Vavuniya, &AnuradapuraVavunia},
                              {Vavuniya, kHere, &VavuniaAnuradapura},
                              {kHere, Polonnaruwa, &AnuradapuraPolonnaruwa},
                              {Polonnaruwa, kHere, &PolonnaruwaAnuradapura},
                              {Matale, kHere, &MataleAnuradapura},
                              {kHere, Matale, &AnuradapuraMatale},
                          },
                          Trigger);
}

}  // namespace game
