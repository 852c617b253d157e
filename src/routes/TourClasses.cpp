/*
 * Enters the city tours' behaviours in the engine's registry, each under a string that repeats its
 * class name.
 */
#include "routes/TourClasses.h"

#include "platform/engine/Registry.h"
#include "routes/ColomboNavigation.h"
#include "routes/SelectionCode.h"
#include "routes/TourSelect.h"
#include "routes/TriggerOne.h"
#include "routes/TriggerTwo.h"

namespace game {

// A new behaviour of the tours needs its own line here.
void RegisterTourClasses() {
    using engine::Registry::Register;
    Register<SelectionCode>("SelectionCode");
    Register<TourSelect>("TourSelect");
    Register<ColomboNavigation>("ColomboNavigation");
    Register<TriggerOne>("TriggerOne");
    Register<TriggerTwo>("TriggerTwo");
}

}  // namespace game
