// The settings menu's day, night or rain for the whole trip; with rain in zones it only shows
// the scene's weather zones and leaves the look to them.
#pragma once

#include "game/Game.h"

namespace game {

class DayNightCycles : public Behaviour {
public:
    int Departure = 0;  // 1 day, 2 night, 3 rain, 4 rain in zones
    MaterialRef Day, Rain, Evening, Night;
    ObjectRef DirectionalLight;
    AudioRef RainSound;
    ObjectRef Trigger;  // holds the scene's weather zones

    void Start() override;

    static void Describe(ClassInfo<DayNightCycles>& c);
};

}  // namespace game
