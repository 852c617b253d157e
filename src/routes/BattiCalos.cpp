/*
 * Hands SelectorMenu's route number to ElevenTown::Activate at start, with one piece for leaving
 * Batticaloa towards Polonnaruwa, BP, and one for arriving from there, PB.
 */
#include "routes/BattiCalos.h"

#include "routes/ElevenTown.h"
#include "routes/SelectorMenu.h"

namespace game {

void BattiCalos::Describe(ClassInfo<BattiCalos>& c) {
    c.Field("N", &BattiCalos::N)
        .Field("BP", &BattiCalos::BP)
        .Field("PB", &BattiCalos::PB)
        .Field("Trigger", &BattiCalos::Trigger);
}

void BattiCalos::Start() {
    using namespace ElevenTown;
    N = SelectorMenu::RouteNumber;
    Activate(N, Batticaloa,
             {
                 {kHere, Polonnaruwa, &BP},
                 {Polonnaruwa, kHere, &PB},
             },
             true, Trigger);
}

}  // namespace game
