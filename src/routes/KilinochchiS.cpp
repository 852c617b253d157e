/*
 * Chooses among the twelve pieces of the Kilinochchi junction by the number set in SelectorMenu,
 * which ElevenTown::Activate decodes into a path.
 */
#include "routes/KilinochchiS.h"

#include "routes/ElevenTown.h"
#include "routes/SelectorMenu.h"

namespace game {

void KilinochchiS::Describe(ClassInfo<KilinochchiS>& c) {
    c.Field("N", &KilinochchiS::N)
        .Field("JV", &KilinochchiS::JV)
        .Field("VJ", &KilinochchiS::VJ)
        .Field("KM", &KilinochchiS::KM)
        .Field("MK", &KilinochchiS::MK)
        .Field("JK", &KilinochchiS::JK)
        .Field("KV", &KilinochchiS::KV)
        .Field("VK", &KilinochchiS::VK)
        .Field("JM", &KilinochchiS::JM)
        .Field("KJ", &KilinochchiS::KJ)
        .Field("MV", &KilinochchiS::MV)
        .Field("MJ", &KilinochchiS::MJ)
        .Field("VM", &KilinochchiS::VM)
        .Field("Trigger", &KilinochchiS::Trigger);
}

void KilinochchiS::Start() {
    using namespace ElevenTown;
    N = SelectorMenu::RouteNumber;
    // Route 10 comes from Jaffna and goes on to Vavuniya, so it shows JV; its reverse, 101, shows
    // VJ. With hideOthers false the other eleven pieces are not touched and keep the state they
    // had in the scene. A way left out of this table would be logged as an error and show no
    // piece.
    Activate(N, Kilinochchi,
             {
                 {Jaffna, Vavuniya, &JV},
                 {Vavuniya, Jaffna, &VJ},
                 {kHere, Mullativu, &KM},
                 {Mullativu, kHere, &MK},
                 {Jaffna, kHere, &JK},
                 {kHere, Vavuniya, &KV},
                 {Vavuniya, kHere, &VK},
                 {Jaffna, Mullativu, &JM},
                 {kHere, Jaffna, &KJ},
                 {Mullativu, Vavuniya, &MV},
                 {Mullativu, Jaffna, &MJ},
                 {Vavuniya, Mullativu, &VM},
             },
             false, Trigger);
}

}  // namespace game
