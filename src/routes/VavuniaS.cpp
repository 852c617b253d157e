/*
 * Chooses the road piece for Vavuniya on the eleven-town trips: Start copies the route number into
 * N and gives ElevenTown a table that pairs each way through the town with one object.
 */
#include "routes/VavuniaS.h"

#include "routes/ElevenTown.h"
#include "routes/SelectorMenu.h"

namespace game {

// Each piece in Start's table is described here too, so the two lists change together.
void VavuniaS::Describe(ClassInfo<VavuniaS>& c) {
    c.Field("N", &VavuniaS::N)
        .Field("Trigger", &VavuniaS::Trigger)
        .Field("KA", &VavuniaS::KA)
        .Field("AK", &VavuniaS::AK)
        .Field("MT", &VavuniaS::MT)
        .Field("TM", &VavuniaS::TM)
        .Field("KT", &VavuniaS::KT)
        .Field("TK", &VavuniaS::TK)
        .Field("TA", &VavuniaS::TA)
        .Field("AT", &VavuniaS::AT)
        .Field("AM", &VavuniaS::AM)
        .Field("MA", &VavuniaS::MA)
        .Field("KM", &VavuniaS::KM)
        .Field("MK", &VavuniaS::MK)
        .Field("VK", &VavuniaS::VK)
        .Field("KV", &VavuniaS::KV)
        .Field("VT", &VavuniaS::VT)
        .Field("TV", &VavuniaS::TV)
        .Field("AV", &VavuniaS::AV)
        .Field("VA", &VavuniaS::VA)
        .Field("MV", &VavuniaS::MV)
        .Field("VM", &VavuniaS::VM);
}

void VavuniaS::Start() {
    using namespace ElevenTown;
    N = SelectorMenu::RouteNumber;
    // Rows read from, to, piece. Four neighbours give 4 x 3 = 12 ways through; kHere adds four
    // trips that start here and four that end here, 20 in all. A route that comes from Mannar and
    // goes on to Trincomalee matches MT, and the reverse trip TM.
    Activate(N, Vavuniya,
             {
                 {Kilinochchi, Anuradhapura, &KA},
                 {Anuradhapura, Kilinochchi, &AK},
                 {Mannar, Trincomalee, &MT},
                 {Trincomalee, Mannar, &TM},
                 {Kilinochchi, Trincomalee, &KT},
                 {Trincomalee, Kilinochchi, &TK},
                 {Trincomalee, Anuradhapura, &TA},
                 {Anuradhapura, Trincomalee, &AT},
                 {Anuradhapura, Mannar, &AM},
                 {Mannar, Anuradhapura, &MA},
                 {Kilinochchi, Mannar, &KM},
                 {Mannar, Kilinochchi, &MK},
                 {kHere, Kilinochchi, &VK},
                 {Kilinochchi, kHere, &KV},
                 {kHere, Trincomalee, &VT},
                 {Trincomalee, kHere, &TV},
                 {Anuradhapura, kHere, &AV},
                 {kHere, Anuradhapura, &VA},
                 {Mannar, kHere, &MV},
                 {kHere, Mannar, &VM},
             },
             false, Trigger);
}

}  // namespace game
