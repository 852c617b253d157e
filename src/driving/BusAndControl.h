// A menu's own record of the bus and the steering input chosen on it; the input choice is
// stored, and read back every frame.
#pragma once

#include "game/Game.h"

namespace game {

class BusAndControl : public Behaviour {
public:
    static inline Shared<int> BusMod{"BusAndControl.BusMod"};          // 1 first bus, 2 second
    static inline Shared<int> ControlMod{"BusAndControl.ControlMod"};  // 1 wheel, 2 arrows, 3 tilt

    void Update() override;

    void BusOne();
    void BusTwo();
    void SteeringControl();
    void ArrowControl();
    void Sensor();

    static void Describe(ClassInfo<BusAndControl>& c);

private:
    static void Choose(int control);
};

}  // namespace game
