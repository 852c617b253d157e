// Whether it rains for the rain overlays: rain chosen in the settings, or the rain stage of the
// weather zones.
#pragma once

namespace game {

constexpr int kRainSetting = 3;  // Settings.DayNightCycle
constexpr int kRainStage = 2;    // WeatherTrigger.DS

inline bool Raining(int setting, int stage) {
    return setting == kRainSetting || stage == kRainStage;
}

}  // namespace game
