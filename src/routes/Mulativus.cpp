/*
 * Chooses Mullativu's arrival or departure piece from the number set in SelectorMenu.
 */
#include "routes/Mulativus.h"

#include "routes/ElevenTown.h"
#include "routes/SelectorMenu.h"

namespace game {

void Mulativus::Describe(ClassInfo<Mulativus>& c) {
    c.Field("N", &Mulativus::N)
        .Field("KM", &Mulativus::KM)
        .Field("MK", &Mulativus::MK)
        .Field("Trigger", &Mulativus::Trigger);
}

void Mulativus::Start() {
    using namespace ElevenTown;
    N = SelectorMenu::RouteNumber;
    // Route 2, Jaffna to Mullativu, arrives from Kilinochchi and shows KM with the trigger; its
    // reverse, 21, shows MK.
    Activate(N, Mullativu,
             {
                 {Kilinochchi, kHere, &KM},
                 {kHere, Kilinochchi, &MK},
             },
             true, Trigger);
}

}  // namespace game
