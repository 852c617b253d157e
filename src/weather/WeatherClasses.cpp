#include "weather/WeatherClasses.h"

#include "platform/engine/Registry.h"

namespace game {

void RegisterWeatherClasses() {
    using engine::Registry::Register;
}

}  // namespace game
