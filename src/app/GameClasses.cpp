/*
 * Fills the engine's class registry with the game's behaviour classes, each under a text name, so
 * that a class can be looked up by that name at run time. Some classes are registered one by one;
 * the rest is left to group functions that other modules provide. A behaviour class added later
 * needs an entry here or in one of those groups before a lookup by name can find it. A one-time
 * guard lets the function be called again without registering anything twice.
 */
#include "app/GameClasses.h"

#include "driving/AccidentSound.h"
#include "driving/BackWheel.h"
#include "driving/BackWheelTwo.h"
#include "driving/CTtest.h"
#include "driving/CarDamage.h"
#include "driving/DrivingClasses.h"
#include "driving/FakeWheel.h"
#include "driving/Keys.h"
#include "driving/SCBackWheel.h"
#include "driving/SpeedoMeter.h"
#include "driving/Wheel.h"
#include "driving/WiperScript.h"
#include "frontend/FrontendClasses.h"
#include "frontend/HomeScript.h"
#include "garage/GarageClasses.h"
#include "lights/LightClasses.h"
#include "passengers/PassengerClasses.h"
#include "platform/engine/Registry.h"
#include "routes/AnuradapuraN.h"
#include "routes/BatticaloaN.h"
#include "routes/BusAdd.h"
#include "routes/CarAdd.h"
#include "routes/CarSelect.h"
#include "routes/ElevenTownClasses.h"
#include "routes/JaffnaN.h"
#include "routes/KandyN.h"
#include "routes/KilinochchiN.h"
#include "routes/KurunegalaN.h"
#include "routes/MannarN.h"
#include "routes/MataleN.h"
#include "routes/MullativuN.h"
#include "routes/NuwaraEliyaN.h"
#include "routes/PolonnaruwaN.h"
#include "routes/PuttalamN.h"
#include "routes/RouteSelect.h"
#include "routes/TourClasses.h"
#include "routes/TrincomaleeN.h"
#include "routes/transfers/TransferClasses.h"
#include "services/ServiceClasses.h"
#include "routes/VavuniyaN.h"
#include "weather/WeatherClasses.h"

namespace app {

// The one list of all behaviour classes, by the names scene data and scripts use.
void RegisterGameClasses() {
    using engine::Registry::Register;
    // The flag is set before the first Register call, so a call made while registration is still
    // running also returns at once. Nothing sets it back, so the list is gone through once per
    // process.
    static bool done = false;
    if (done) return;
    done = true;
    // The template argument picks the C++ type and the text is the key it is filed under. The two
    // are given separately, so renaming a C++ class leaves its key as it was; play scripts, for
    // one, look classes up by this text.
    Register<game::HomeScript>("HomeScript");
    Register<game::CarAdd>("CarAdd");
    Register<game::BusAdd>("BusAdd");
    Register<game::RouteSelect>("RouteSelect");
    Register<game::CarSelect>("CarSelect");
    Register<game::JaffnaN>("JaffnaN");
    Register<game::KilinochchiN>("KilinochchiN");
    Register<game::MullativuN>("MullativuN");
    Register<game::VavuniyaN>("VavuniyaN");
    Register<game::MannarN>("MannarN");
    Register<game::TrincomaleeN>("TrincomaleeN");
    Register<game::AnuradapuraN>("AnuradapuraN");
    Register<game::PolonnaruwaN>("PolonnaruwaN");
    Register<game::BatticaloaN>("BatticaloaN");
    Register<game::MataleN>("MataleN");
    Register<game::KandyN>("KandyN");
    Register<game::KurunegalaN>("KurunegalaN");
    Register<game::PuttalamN>("PuttalamN");
    Register<game::NuwaraEliyaN>("NuwaraEliyaN");
    Register<game::AccidentSound>("AccidentSound");
    Register<game::BackWheel>("BackWheel");
    Register<game::BackWheelTwo>("BackWheelTwo");
    Register<game::CTtest>("CTtest");
    Register<game::CarDamage>("CarDamage");
    Register<game::FakeWheel>("FakeWheel");
    Register<game::SCBackWheel>("SCBackWheel");
    Register<game::SpeedoMeter>("SpeedoMeter");
    Register<game::Wheel>("Wheel");
    Register<game::Keys>("Keys");
    Register<game::WiperScript>("WiperScript");
    game::RegisterSteeringClasses();
    game::RegisterPanelClasses();
    game::RegisterCameraClasses();
    game::RegisterWeatherClasses();
    game::RegisterBusLightClasses();
    game::RegisterVehicleLightClasses();
    game::RegisterGarageClasses();
    game::RegisterLiveryClasses();
    game::RegisterCustomiserClasses();
    game::RegisterPassengerClasses();
    game::RegisterEarningsClasses();
    game::RegisterTransferClasses();
    game::RegisterFrontendClasses();
    game::RegisterTourClasses();
    game::RegisterElevenTownClasses();
    game::RegisterServiceClasses();
}

}  // namespace app
