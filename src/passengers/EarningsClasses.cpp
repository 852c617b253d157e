/*
 * Registers the fare and cash balance behaviours and the cash display with the engine, each under
 * its class name.
 */
#include "passengers/Cash.h"
#include "passengers/CompletePanel.h"
#include "passengers/OpenScore.h"
#include "passengers/PassengerClasses.h"
#include "platform/engine/Registry.h"

namespace game {

void RegisterEarningsClasses() {
    using engine::Registry::Register;
    Register<CompletePanel>("CompletePanel");
    Register<Cash>("Cash");
    Register<OpenScore>("OpenScore");
}

}  // namespace game
