// The showroom: pages through the five vehicles with two arrows, looks at them from three
// cameras and offers each vehicle's customise panel, or a locked panel for the second bus and
// the van until the trip earnings unlock them.
#pragma once

#include "game/Game.h"

namespace game {

class NewGaraj : public Behaviour {
public:
    ObjectRef FrontCam, SideCam, BackCam;
    // The vehicle models in paging order (Wheel is the three-wheeler).
    ObjectRef Bus, Truck, Wheel, BusTwo, Van;
    ObjectRef BusFront, BusSide, BusBack, BusArrows;
    ObjectRef TruckFront, TruckSide, TruckBack, TruckArrows;
    ObjectRef WheelFront, WheelSidel, WheelBack, WheelArrow;
    ObjectRef BusPanel, TruckPanel, WeelPanel, BusTwoPanel, VanPanel;
    ObjectRef BusLocked, VanLocked;
    int BusU = 0, VanU = 0;  // copies of the unlocks taken at scene start; 5 means unlocked

    void Start() override;
    void Update() override;

    void FrontCamBtn();
    void SidetCamBtn();
    void BackCamBtn();
    void RightArrow();
    void LeftArrow();
    void BusButtons();
    void TruckButtons();
    void WheelButtons();

    static void Describe(ClassInfo<NewGaraj>& c);

private:
    void ShowCamera(int which);
    void ShowVehicle(int which);
    void Page(int by);
};

}  // namespace game
