/*
 * Enters the weather behaviours in the engine's registry, pairing each C++ type with the name
 * string it is registered under. The strings here equal the class names, and a scene's component
 * entries refer to behaviours by such type names, so changing a string also means changing the
 * scenes that use it.
 */
#include "weather/WeatherClasses.h"

#include "platform/engine/Registry.h"
#include "weather/DayNightCycles.h"
#include "weather/DepartureCycle.h"
#include "weather/NightBuildings.h"
#include "weather/NightLights.h"
#include "weather/RainCar.h"
#include "weather/RainControl.h"
#include "weather/RainDropsCs.h"
#include "weather/RainSet.h"
#include "weather/RoadReflections.h"
#include "weather/Weather.h"
#include "weather/WeatherSet.h"
#include "weather/WeatherTrigger.h"

namespace game {

// A new weather behaviour needs its header included above and a Register line here.
void RegisterWeatherClasses() {
    using engine::Registry::Register;
    // Time of day.
    Register<DepartureCycle>("DepartureCycle");
    Register<NightBuildings>("NightBuildings");
    Register<NightLights>("NightLights");
    Register<RoadReflections>("RoadReflections");
    Register<DayNightCycles>("DayNightCycles");
    // Rain and weather zones.
    Register<WeatherTrigger>("WeatherTrigger");
    Register<RainControl>("RainControl");
    Register<RainCar>("RainCar");
    Register<Weather>("Weather");
    Register<WeatherSet>("WeatherSet");
    Register<RainSet>("RainSet");
    Register<RainDropsCs>("RainDropsCs");
}

}  // namespace game
