/*
 * Registers the boarding, alighting, walker and scenery behaviours with the engine, each under its
 * class name.
 */
#include "passengers/PassengerClasses.h"

#include "passengers/BillTree.h"
#include "passengers/GettingPassengers.h"
#include "passengers/MissionStart.h"
#include "passengers/Passenger.h"
#include "passengers/Trigger.h"
#include "passengers/TriggerAction.h"
#include "passengers/TriggerCall.h"
#include "platform/engine/Registry.h"

namespace game {

// The completion panel and the balances have their own function, RegisterEarningsClasses, so both
// must run for the full set.
void RegisterPassengerClasses() {
    using engine::Registry::Register;
    Register<MissionStart>("MissionStart");
    Register<Trigger>("Trigger");
    Register<TriggerAction>("TriggerAction");
    Register<TriggerCall>("TriggerCall");
    Register<GettingPassengers>("GettingPassengers");
    Register<Passenger>("Passenger");
    Register<BillTree>("BillTree");
}

}  // namespace game
