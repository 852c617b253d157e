/*
 * Matches the route chosen in RouteSelect to one of twelve direction-specific pieces of the
 * Kilinochchi junction. Start keeps the number in Route and gives RegionRoute::Activate a table
 * keyed by the towns before and after Kilinochchi, together with the trigger.
 */
#include "routes/KilinochchiN.h"

#include "game/RouteNetwork.h"
#include "routes/RegionRoute.h"
#include "routes/RouteSelect.h"

namespace game {

void KilinochchiN::Describe(ClassInfo<KilinochchiN>& c) {
    // The strings follow the members letter for letter, with Vavuniya and Vavunia both in use; the
    // town constant in Start is spelled Vavuniya.
    c.Field("Route", &KilinochchiN::Route)
        .Field("VavuniyaJaffna", &KilinochchiN::VavuniyaJaffna)
        .Field("JaffnaVavunia", &KilinochchiN::JaffnaVavunia)
        .Field("MullativuJaffna", &KilinochchiN::MullativuJaffna)
        .Field("JaffnaMullativu", &KilinochchiN::JaffnaMullativu)
        .Field("VavuniaMullativu", &KilinochchiN::VavuniaMullativu)
        .Field("MullativuVavunia", &KilinochchiN::MullativuVavunia)
        .Field("KilinochchiJaffna", &KilinochchiN::KilinochchiJaffna)
        .Field("JaffnaKilinochchi", &KilinochchiN::JaffnaKilinochchi)
        .Field("KilinochchiMullativu", &KilinochchiN::KilinochchiMullativu)
        .Field("MullativuKilinochchi", &KilinochchiN::MullativuKilinochchi)
        .Field("VavuniyaKilinochchi", &KilinochchiN::VavuniyaKilinochchi)
        .Field("KilinochchiVavunia", &KilinochchiN::KilinochchiVavunia)
        .Field("Trigger", &KilinochchiN::Trigger);
}

void KilinochchiN::Start() {
    using namespace RouteNetwork;
    using RegionRoute::kHere;
    Route = RouteSelect::RouteNumber;
    // Jaffna, Mullativu and Vavuniya can be combined in six ways through, three starts and three
    // ends. A route from Jaffna on to Mullativu matches the row {Jaffna, Mullativu} and its piece
    // JaffnaMullativu. The from and to columns decide the match, not the member names, so check
    // the columns when changing a row.
    RegionRoute::Activate(Route, Kilinochchi,
                          {
                              {Vavuniya, Jaffna, &VavuniyaJaffna},
                              {Jaffna, Vavuniya, &JaffnaVavunia},
                              {Mullativu, Jaffna, &MullativuJaffna},
                              {Jaffna, Mullativu, &JaffnaMullativu},
                              {Vavuniya, Mullativu, &VavuniaMullativu},
                              {Mullativu, Vavuniya, &MullativuVavunia},
                              {kHere, Jaffna, &KilinochchiJaffna},
                              {Jaffna, kHere, &JaffnaKilinochchi},
                              {kHere, Mullativu, &KilinochchiMullativu},
                              {Mullativu, kHere, &MullativuKilinochchi},
                              // This pair serves the opposite ways to what its names say.
                              {kHere, Vavuniya, &VavuniyaKilinochchi},
                              {Vavuniya, kHere, &KilinochchiVavunia},
                          },
                          Trigger);
}

}  // namespace game
