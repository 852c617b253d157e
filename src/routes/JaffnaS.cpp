/*
 * Picks between the departure and arrival pieces of Jaffna by the number set in SelectorMenu.
 */
#include "routes/JaffnaS.h"

#include "routes/ElevenTown.h"
#include "routes/SelectorMenu.h"

namespace game {

void JaffnaS::Describe(ClassInfo<JaffnaS>& c) {
    c.Field("N", &JaffnaS::N)
        .Field("JK", &JaffnaS::JK)
        .Field("KJ", &JaffnaS::KJ)
        .Field("Trigger", &JaffnaS::Trigger);
}

void JaffnaS::Start() {
    using namespace ElevenTown;
    N = SelectorMenu::RouteNumber;
    // Routes 1 to 10 start here and show JK; 11, Kilinochchi to Jaffna, shows KJ and the trigger.
    Activate(N, Jaffna,
             {
                 {kHere, Kilinochchi, &JK},
                 {Kilinochchi, kHere, &KJ},
             },
             true, Trigger);
}

}  // namespace game
