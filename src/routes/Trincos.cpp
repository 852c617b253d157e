/*
 * Picks the Trincomalee piece for the eleven-town trips from the route number that SelectorMenu
 * holds.
 */
#include "routes/Trincos.h"

#include "routes/ElevenTown.h"
#include "routes/SelectorMenu.h"

namespace game {

void Trincos::Describe(ClassInfo<Trincos>& c) {
    c.Field("N", &Trincos::N)
        .Field("TV", &Trincos::TV)
        .Field("VT", &Trincos::VT)
        .Field("Trigger", &Trincos::Trigger);
}

void Trincos::Start() {
    using namespace ElevenTown;
    N = SelectorMenu::RouteNumber;
    // A trip that sets out from here to Vavuniya matches the first row, TV.
    Activate(N, Trincomalee,
             {
                 {kHere, Vavuniya, &TV},
                 {Vavuniya, kHere, &VT},
             },
             true, Trigger);
}

}  // namespace game
