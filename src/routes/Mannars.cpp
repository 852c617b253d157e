/*
 * Chooses Mannar's departure or arrival piece from the number set in SelectorMenu.
 */
#include "routes/Mannars.h"

#include "routes/ElevenTown.h"
#include "routes/SelectorMenu.h"

namespace game {

void Mannars::Describe(ClassInfo<Mannars>& c) {
    c.Field("N", &Mannars::N)
        .Field("MV", &Mannars::MV)
        .Field("VM", &Mannars::VM)
        .Field("Trigger", &Mannars::Trigger);
}

void Mannars::Start() {
    using namespace ElevenTown;
    N = SelectorMenu::RouteNumber;
    // Route 4, Jaffna to Mannar, arrives from Vavuniya and shows VM with the trigger; its reverse,
    // 41, shows MV.
    Activate(N, Mannar,
             {
                 {kHere, Vavuniya, &MV},
                 {Vavuniya, kHere, &VM},
             },
             true, Trigger);
}

}  // namespace game
