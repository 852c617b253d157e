// The vehicle carousel of the menu: bus, truck, tuk, second bus and van in a loop. A step sets
// the vehicle code and the town start, and offers Play or, for a locked vehicle, its unlock
// button; Play moves on to the trip chooser.
#pragma once

#include "game/CarSelectState.h"
#include "game/Game.h"

namespace game {

class CarSelect : public Behaviour {
public:
    static inline Shared<int>& CarMode = CarSelectState::CarMode;
    static inline Shared<int>& CarType = CarSelectState::CarType;
    int BusUnlock = 0, VanUnlock = 0;  // copies of the unlocks; 5 means unlocked
    ObjectRef BusUnlockBtn, VanUnlockBtn;
    // The vehicle pictures, in carousel order.
    ObjectRef Bus, Truck, Tuk, BusTwoSelect, Van;
    ObjectRef PlayBtn, ResetBtn, SelectImage, OneImage;

    void Update() override;

    void BusSelect();
    void TruckSelect();
    void TukSelect();
    void BusTwoSet();
    void Town();
    void Open();
    void Close();
    void Junction();
    void JunctionTwo();
    void RighttArrow();
    void LeftArrow();
    void PlayButton();
    void Unlocked();
    void TestPlay();

    static void Describe(ClassInfo<CarSelect>& c);

private:
    void Step(int by);
};

}  // namespace game
