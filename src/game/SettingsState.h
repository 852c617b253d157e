// The further settings menus' choices that the driving scenes read. The settings menus own
// these; they live here so that the readers need not wait for them.
#pragma once

#include "game/Game.h"

namespace game {

struct SettingsState {
    static inline Shared<int> ControlType{"Settings.ControlType"};
    static inline Shared<int> DayNightCycle{"Settings.DayNightCycle"};
    static inline Shared<int> RainSystem{"Settings.RainSystem"};
    static inline Shared<int> GraphicNumber{"Settings.GraphicNumber"};
};

struct StartMenuState {
    static inline Shared<int> GP{"StartMenu.GP"};
    static inline Shared<int> CT{"StartMenu.CT"};
};

}  // namespace game
