/*
 * Chooses Kandy's departure or arrival piece from the number set in SelectorMenu.
 */
#include "routes/Kandys.h"

#include "routes/ElevenTown.h"
#include "routes/SelectorMenu.h"

namespace game {

void Kandys::Describe(ClassInfo<Kandys>& c) {
    c.Field("N", &Kandys::N)
        .Field("KM", &Kandys::KM)
        .Field("MK", &Kandys::MK)
        .Field("Trigger", &Kandys::Trigger);
}

void Kandys::Start() {
    using namespace ElevenTown;
    N = SelectorMenu::RouteNumber;
    // Matale is Kandy's one neighbour in this network. Route 101 leaves for Jaffna and shows KM;
    // route 10 ends here with MK.
    Activate(N, Kandy,
             {
                 {kHere, Matale, &KM},
                 {Matale, kHere, &MK},
             },
             true, Trigger);
}

}  // namespace game
