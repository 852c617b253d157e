/*
 * Selects the region's piece for the eleven-town trips. Start stores SelectorMenu's route number
 * in N and hands it to ElevenTown::Activate with twelve directed town pairs, each pointing at one
 * registered object field.
 */
#include "routes/Anuradapuras.h"

#include "routes/ElevenTown.h"
#include "routes/SelectorMenu.h"

namespace game {

void Anuradapuras::Describe(ClassInfo<Anuradapuras>& c) {
    c.Field("N", &Anuradapuras::N)
        .Field("Trigger", &Anuradapuras::Trigger)
        .Field("AM", &Anuradapuras::AM)
        .Field("AP", &Anuradapuras::AP)
        .Field("AV", &Anuradapuras::AV)
        .Field("MA", &Anuradapuras::MA)
        .Field("MP", &Anuradapuras::MP)
        .Field("MV", &Anuradapuras::MV)
        .Field("PA", &Anuradapuras::PA)
        .Field("PM", &Anuradapuras::PM)
        .Field("VA", &Anuradapuras::VA)
        .Field("VM", &Anuradapuras::VM)
        .Field("VP", &Anuradapuras::VP)
        .Field("PV", &Anuradapuras::PV);
}

void Anuradapuras::Start() {
    using namespace ElevenTown;
    N = SelectorMenu::RouteNumber;
    // Direction matters: {kHere, Matale} leads to AM and {Matale, kHere} to MA. A row with the two
    // towns swapped would tie a piece to the opposite way, so keep the order when adding rows.
    Activate(N, Anuradhapura,
             {
                 {kHere, Matale, &AM},
                 {kHere, Polonnaruwa, &AP},
                 {kHere, Vavuniya, &AV},
                 {Matale, kHere, &MA},
                 {Matale, Polonnaruwa, &MP},
                 {Matale, Vavuniya, &MV},
                 {Polonnaruwa, kHere, &PA},
                 {Polonnaruwa, Matale, &PM},
                 {Vavuniya, kHere, &VA},
                 {Vavuniya, Matale, &VM},
                 {Vavuniya, Polonnaruwa, &VP},
                 {Polonnaruwa, Vavuniya, &PV},
             },
             false, Trigger);
}

}  // namespace game
