// A rain object of the scene, shown exactly while it rains.
#pragma once

#include "game/Game.h"

namespace game {

class RainCar : public Behaviour {
public:
    int Rain = 0;      // Settings.DayNightCycle
    int AutoRain = 0;  // WeatherTrigger.DS
    ObjectRef Obj;

    void Start() override;
    void Update() override;

    static void Describe(ClassInfo<RainCar>& c);

private:
    void Show();
};

}  // namespace game
