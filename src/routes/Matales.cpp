/*
 * Chooses among six pieces at Matale by the number set in SelectorMenu.
 */
#include "routes/Matales.h"

#include "routes/ElevenTown.h"
#include "routes/SelectorMenu.h"

namespace game {

void Matales::Describe(ClassInfo<Matales>& c) {
    c.Field("N", &Matales::N)
        .Field("Trigger", &Matales::Trigger)
        .Field("AK", &Matales::AK)
        .Field("AM", &Matales::AM)
        .Field("KA", &Matales::KA)
        .Field("KM", &Matales::KM)
        .Field("MA", &Matales::MA)
        .Field("MK", &Matales::MK);
}

void Matales::Start() {
    using namespace ElevenTown;
    N = SelectorMenu::RouteNumber;
    // Route 10 drives through to Kandy and shows AK; route 9 from Jaffna ends here and shows AM
    // with the trigger. The pieces not chosen are left as they are, as hideOthers is false.
    Activate(N, Matale,
             {
                 {Anuradhapura, Kandy, &AK},
                 {Anuradhapura, kHere, &AM},
                 {Kandy, Anuradhapura, &KA},
                 {Kandy, kHere, &KM},
                 {kHere, Anuradhapura, &MA},
                 {kHere, Kandy, &MK},
             },
             false, Trigger);
}

}  // namespace game
