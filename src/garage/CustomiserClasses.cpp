/*
 * Binds each customiser class to a string in the engine's registry, so that the class can be
 * looked up by name.
 */
#include "garage/BusCustomize.h"
#include "garage/BusOneModify.h"
#include "garage/BusSelectBtn.h"
#include "garage/GarageClasses.h"
#include "garage/GarajBusSelect.h"
#include "garage/Modificatin.h"
#include "garage/NewGaraj.h"
#include "garage/TBusModify.h"
#include "garage/TruckCustom.h"
#include "garage/TukParts.h"
#include "garage/VanModify.h"
#include "platform/engine/Registry.h"

namespace game {

void RegisterCustomiserClasses() {
    using engine::Registry::Register;
    // The string is separate from the C++ name: renaming a class leaves its registered name as it
    // was until the string is edited too.
    Register<Modificatin>("Modificatin");
    Register<BusOneModify>("BusOneModify");
    Register<NewGaraj>("NewGaraj");
    Register<GarajBusSelect>("GarajBusSelect");
    Register<BusSelectBtn>("BusSelectBtn");
    Register<BusCustomize>("BusCustomize");
    Register<TruckCustom>("TruckCustom");
    Register<TukParts>("TukParts");
    Register<VanModify>("VanModify");
    Register<TBusModify>("TBusModify");
}

}  // namespace game
