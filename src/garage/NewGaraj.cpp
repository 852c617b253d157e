/*
 * Runs the showroom from the active flags of its objects: no index of the current vehicle or
 * camera is stored. Page looks for the active model, works out its neighbour in a ring of five and
 * has ShowVehicle switch models and panels. ShowCamera does the same for the three cameras. Update
 * reads both sets of flags each frame and turns on the one view panel that fits, so button
 * handlers need not touch those panels.
 */
#include "garage/NewGaraj.h"

#include "game/CompletePanelState.h"

namespace game {
namespace {

using Member = ObjectRef NewGaraj::*;

// Must equal the number of rows in kRing, since the loops and the wrap-around in Page count with
// it.
constexpr int kVehicles = 5;
constexpr int kCameras = 3;
// Compared for equality, so an unlock of 4 or 6 still counts as locked.
constexpr int kUnlocked = 5;

// The paging ring. A sold vehicle names its unlock copy and the panel shown while locked.
struct Vehicle {
    Member model;
    Member panel;
    int NewGaraj::*unlock;
    Member locked;
};
// Row order is the paging order. The first three rows match the rows of kViewPanels by index, so
// the two tables must be reordered together. A null unlock marks a vehicle that is never locked.
const Vehicle kRing[kVehicles] = {
    {&NewGaraj::Bus, &NewGaraj::BusPanel, nullptr, nullptr},
    {&NewGaraj::Truck, &NewGaraj::TruckPanel, nullptr, nullptr},
    {&NewGaraj::Wheel, &NewGaraj::WeelPanel, nullptr, nullptr},
    {&NewGaraj::BusTwo, &NewGaraj::BusTwoPanel, &NewGaraj::BusU, &NewGaraj::BusLocked},
    {&NewGaraj::Van, &NewGaraj::VanPanel, &NewGaraj::VanU, &NewGaraj::VanLocked},
};

// The same order gives the columns of kViewPanels and the three indices below.
const Member kCamerasInOrder[kCameras] = {&NewGaraj::FrontCam, &NewGaraj::SideCam,
                                          &NewGaraj::BackCam};
constexpr int kFront = 0, kSide = 1, kBack = 2;

const Member kPartArrows[] = {&NewGaraj::BusArrows, &NewGaraj::TruckArrows, &NewGaraj::WheelArrow};

// View panels by vehicle (bus, truck, three-wheeler) and camera (front, side, back).
const Member kViewPanels[3][kCameras] = {
    {&NewGaraj::BusFront, &NewGaraj::BusSide, &NewGaraj::BusBack},
    {&NewGaraj::TruckFront, &NewGaraj::TruckSide, &NewGaraj::TruckBack},
    {&NewGaraj::WheelFront, &NewGaraj::WheelSidel, &NewGaraj::WheelBack},
};

}  // namespace

void NewGaraj::Describe(ClassInfo<NewGaraj>& c) {
    c.Field("FrontCam", &NewGaraj::FrontCam)
        .Field("SideCam", &NewGaraj::SideCam)
        .Field("BackCam", &NewGaraj::BackCam)
        .Field("Bus", &NewGaraj::Bus)
        .Field("Truck", &NewGaraj::Truck)
        .Field("Wheel", &NewGaraj::Wheel)
        .Field("BusTwo", &NewGaraj::BusTwo)
        .Field("Van", &NewGaraj::Van)
        .Field("BusFront", &NewGaraj::BusFront)
        .Field("BusSide", &NewGaraj::BusSide)
        .Field("BusBack", &NewGaraj::BusBack)
        .Field("BusArrows", &NewGaraj::BusArrows)
        .Field("TruckFront", &NewGaraj::TruckFront)
        .Field("TruckSide", &NewGaraj::TruckSide)
        .Field("TruckBack", &NewGaraj::TruckBack)
        .Field("TruckArrows", &NewGaraj::TruckArrows)
        .Field("WheelFront", &NewGaraj::WheelFront)
        .Field("WheelSidel", &NewGaraj::WheelSidel)
        .Field("WheelBack", &NewGaraj::WheelBack)
        .Field("WheelArrow", &NewGaraj::WheelArrow)
        .Field("BusPanel", &NewGaraj::BusPanel)
        .Field("TruckPanel", &NewGaraj::TruckPanel)
        .Field("WeelPanel", &NewGaraj::WeelPanel)
        .Field("BusTwoPanel", &NewGaraj::BusTwoPanel)
        .Field("VanPanel", &NewGaraj::VanPanel)
        .Field("BusLocked", &NewGaraj::BusLocked)
        .Field("VanLocked", &NewGaraj::VanLocked)
        .Field("BusU", &NewGaraj::BusU)
        .Field("VanU", &NewGaraj::VanU);
    // These strings name the handlers as spelled in the class, SidetCamBtn included.
    c.Op("FrontCamBtn", &NewGaraj::FrontCamBtn)
        .Op("SidetCamBtn", &NewGaraj::SidetCamBtn)
        .Op("BackCamBtn", &NewGaraj::BackCamBtn)
        .Op("RightArrow", &NewGaraj::RightArrow)
        .Op("LeftArrow", &NewGaraj::LeftArrow)
        .Op("BusButtons", &NewGaraj::BusButtons)
        .Op("TruckButtons", &NewGaraj::TruckButtons)
        .Op("WheelButtons", &NewGaraj::WheelButtons);
}

// The showroom always opens on the bus seen from the side; the unlocks are taken only now.
void NewGaraj::Start() {
    ShowCamera(kSide);
    BusU = CompletePanelState::Bunlock;
    VanU = CompletePanelState::Vunlock;
    for (const Vehicle& v : kRing) {
        (this->*v.model)->SetActive(v.model == &NewGaraj::Bus);
        (this->*v.panel)->SetActive(v.model == &NewGaraj::Bus);
        // Locked panels can start off without checking the unlocks, because the vehicle shown
        // first has none.
        if (v.locked) (this->*v.locked)->SetActive(false);
    }
}

// With the truck and the side camera active, both indices are 1 and only TruckSide is on. If no
// model or no camera is active, the index stays -1, matches nothing and all nine panels go off.
void NewGaraj::Update() {
    int vehicle = -1, camera = -1;
    for (int i = 0; i < kVehicles && vehicle < 0; ++i)
        if ((this->*kRing[i].model)->activeSelf()) vehicle = i;
    for (int i = 0; i < kCameras && camera < 0; ++i)
        if ((this->*kCamerasInOrder[i])->activeSelf()) camera = i;
    // The second bus and the van have no view panels.
    for (int v = 0; v < 3; ++v)
        for (int k = 0; k < kCameras; ++k)
            (this->*kViewPanels[v][k])->SetActive(v == vehicle && k == camera);
}

// Turns the other two cameras off in the same pass, so exactly one stays active.
void NewGaraj::ShowCamera(int which) {
    for (int i = 0; i < kCameras; ++i) (this->*kCamerasInOrder[i])->SetActive(i == which);
}

void NewGaraj::FrontCamBtn() {
    ShowCamera(kFront);
}
void NewGaraj::SidetCamBtn() {
    ShowCamera(kSide);
}
void NewGaraj::BackCamBtn() {
    ShowCamera(kBack);
}

// Expects an index from 0 to 4. It leaves the cameras alone, so paging keeps the current angle.
void NewGaraj::ShowVehicle(int which) {
    const Vehicle& shown = kRing[which];
    // The null test must come first, since reading through a null member pointer is undefined.
    // With BusU at 3, the second bus shows its model and BusLocked, but not BusTwoPanel.
    bool locked = shown.unlock && this->*shown.unlock != kUnlocked;
    for (int i = 0; i < kVehicles; ++i) {
        const Vehicle& v = kRing[i];
        (this->*v.model)->SetActive(i == which);
        (this->*v.panel)->SetActive(i == which && !locked);
        if (v.locked) (this->*v.locked)->SetActive(i == which && locked);
    }
}

// Part arrows belong to the vehicle being left, so they are put away before the next one is shown.
void NewGaraj::Page(int by) {
    for (Member m : kPartArrows) (this->*m)->SetActive(false);
    int now = -1;
    for (int i = 0; i < kVehicles && now < 0; ++i)
        if ((this->*kRing[i].model)->activeSelf()) now = i;
    if (now < 0) return;  // no vehicle shown: nothing to page from
    // Adding kVehicles keeps the left operand from going negative, as C++ would give -1 for -1 %
    // 5. From the bus, a step left is (0 - 1 + 5) % 5 = 4, the van; from the van, a step right is
    // 10 % 5 = 0, the bus.
    ShowVehicle((now + by + kVehicles) % kVehicles);
}

void NewGaraj::RightArrow() {
    Page(1);
}
void NewGaraj::LeftArrow() {
    Page(-1);
}

// The arrows stay up until Page puts them away.
void NewGaraj::BusButtons() {
    BusArrows->SetActive(true);
}
void NewGaraj::TruckButtons() {
    TruckArrows->SetActive(true);
}
void NewGaraj::WheelButtons() {
    WheelArrow->SetActive(true);
}

}  // namespace game
