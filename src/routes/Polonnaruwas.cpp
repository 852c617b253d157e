/*
 * Serves the trips chosen in SelectorMenu: the route number is copied into N at start and goes to
 * ElevenTown's Activate with the table of ways through this town.
 */
#include "routes/Polonnaruwas.h"

#include "routes/ElevenTown.h"
#include "routes/SelectorMenu.h"

namespace game {

void Polonnaruwas::Describe(ClassInfo<Polonnaruwas>& c) {
    c.Field("N", &Polonnaruwas::N)
        .Field("Trigger", &Polonnaruwas::Trigger)
        .Field("AM", &Polonnaruwas::AM)
        .Field("AP", &Polonnaruwas::AP)
        .Field("MA", &Polonnaruwas::MA)
        .Field("MP", &Polonnaruwas::MP)
        .Field("PM", &Polonnaruwas::PM)
        .Field("PA", &Polonnaruwas::PA);
}

void Polonnaruwas::Start() {
    using namespace ElevenTown;
    N = SelectorMenu::RouteNumber;
    // Town names and kHere come from ElevenTown here, so these rows belong with SelectorMenu's
    // route numbers, not RouteSelect's.
    Activate(N, Polonnaruwa,
             {
                 {Anuradhapura, Batticaloa, &AM},
                 {Anuradhapura, kHere, &AP},
                 {Batticaloa, Anuradhapura, &MA},
                 {Batticaloa, kHere, &MP},
                 {kHere, Batticaloa, &PM},
                 {kHere, Anuradhapura, &PA},
             },
             false, Trigger);
}

}  // namespace game
