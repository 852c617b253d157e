// Registration of the departure cycle, night dressing and weather, one function per group of
// behaviours.
#pragma once

namespace game {

void RegisterWeatherClasses();

}  // namespace game
