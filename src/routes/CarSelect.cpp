/*
 * Drives the vehicle carousel and records the chosen vehicle and start as codes from 1 to 5. The
 * arrows go through Step, which finds the picture now shown, switches to its neighbour and decides
 * between the play button and an unlock button. Update refreshes the unlock values that Step
 * compares. The plain select and start operations only write a code and leave the pictures alone.
 */
#include "routes/CarSelect.h"

#include "game/CompletePanelState.h"

namespace game {
namespace {

constexpr int kVehicles = 5;
constexpr int kUnlocked = 5;

using Member = ObjectRef CarSelect::*;

// Carousel order; the vehicle code is the place in it plus one. The second bus and the van
// are sold: each names its unlock copy and its unlock button.
struct Slot {
    Member picture;
    // Null marks a free vehicle, which Step never treats as locked.
    int CarSelect::*unlock;
    Member unlockBtn;
};
// Reordering the rows changes the vehicle codes, which the select operations below write as fixed
// numbers.
const Slot kCarousel[kVehicles] = {
    {&CarSelect::Bus, nullptr, nullptr},
    {&CarSelect::Truck, nullptr, nullptr},
    {&CarSelect::Tuk, nullptr, nullptr},
    {&CarSelect::BusTwoSelect, &CarSelect::BusUnlock, &CarSelect::BusUnlockBtn},
    {&CarSelect::Van, &CarSelect::VanUnlock, &CarSelect::VanUnlockBtn},
};

}  // namespace

void CarSelect::Describe(ClassInfo<CarSelect>& c) {
    c.Field("BusUnlock", &CarSelect::BusUnlock)
        .Field("VanUnlock", &CarSelect::VanUnlock)
        .Field("BusUnlockBtn", &CarSelect::BusUnlockBtn)
        .Field("VanUnlockBtn", &CarSelect::VanUnlockBtn)
        .Field("Bus", &CarSelect::Bus)
        .Field("Truck", &CarSelect::Truck)
        .Field("Tuk", &CarSelect::Tuk)
        .Field("BusTwoSelect", &CarSelect::BusTwoSelect)
        .Field("Van", &CarSelect::Van)
        .Field("PlayBtn", &CarSelect::PlayBtn)
        .Field("ResetBtn", &CarSelect::ResetBtn)
        .Field("SelectImage", &CarSelect::SelectImage)
        .Field("OneImage", &CarSelect::OneImage);
    c.Op("BusSelect", &CarSelect::BusSelect)
        .Op("TruckSelect", &CarSelect::TruckSelect)
        .Op("TukSelect", &CarSelect::TukSelect)
        .Op("BusTwoSet", &CarSelect::BusTwoSet)
        .Op("Town", &CarSelect::Town)
        .Op("Open", &CarSelect::Open)
        .Op("Close", &CarSelect::Close)
        .Op("Junction", &CarSelect::Junction)
        .Op("JunctionTwo", &CarSelect::JunctionTwo)
        .Op("RighttArrow", &CarSelect::RighttArrow)
        .Op("LeftArrow", &CarSelect::LeftArrow)
        .Op("PlayButton", &CarSelect::PlayButton)
        .Op("Unlocked", &CarSelect::Unlocked)
        .Op("TestPlay", &CarSelect::TestPlay);
}

// Copies the values every frame, so an unlock made elsewhere counts at the next arrow press
// without reopening the menu.
void CarSelect::Update() {
    VanUnlock = CompletePanelState::Vunlock;
    BusUnlock = CompletePanelState::Bunlock;
}

// The shown picture is the carousel's only record of its place; if several are active, the first
// in carousel order counts.
void CarSelect::Step(int by) {
    int now = -1;
    for (int i = 0; i < kVehicles && now < 0; ++i)
        if ((this->*kCarousel[i].picture)->activeSelf()) now = i;
    if (now < 0) return;  // no picture shown: nothing to step from
    // Adding kVehicles keeps the sum from going negative, as % would keep the minus sign: left
    // from 0 gives (0 - 1 + 5) % 5 = 4. This holds for steps down to -kVehicles.
    int next = (now + by + kVehicles) % kVehicles;

    for (int i = 0; i < kVehicles; ++i) (this->*kCarousel[i].picture)->SetActive(i == next);
    CarMode = next + 1;
    // Each step puts the start back to the first one, so a start has to be picked after the
    // vehicle.
    CarType = 1;

    // Play for a free or unlocked vehicle, else its own unlock button; never two unlock buttons.
    const Slot& slot = kCarousel[next];
    // The null test must come first, since a free slot has no member to read. Only the exact value
    // kUnlocked opens a sold vehicle.
    bool locked = slot.unlock && this->*slot.unlock != kUnlocked;
    PlayBtn->SetActive(!locked);
    // Comparing addresses works because slot refers into this same array; at most one button is
    // shown.
    for (const Slot& s : kCarousel)
        if (s.unlockBtn) (this->*s.unlockBtn)->SetActive(locked && &s == &slot);
}

void CarSelect::RighttArrow() {
    Step(1);
}

void CarSelect::LeftArrow() {
    Step(-1);
}

void CarSelect::BusSelect() {
    CarMode = 1;
}
void CarSelect::TruckSelect() {
    CarMode = 2;
}
void CarSelect::TukSelect() {
    CarMode = 3;
}
void CarSelect::BusTwoSet() {
    CarMode = 4;
}

void CarSelect::Town() {
    CarType = 1;
}
void CarSelect::Open() {
    CarType = 2;
}
void CarSelect::Close() {
    CarType = 3;
}
void CarSelect::Junction() {
    CarType = 4;
}
void CarSelect::JunctionTwo() {
    CarType = 5;
}

// Swaps the selection image for the next one and shows the reset button; the codes stay as chosen.
void CarSelect::PlayButton() {
    SelectImage->SetActive(false);
    OneImage->SetActive(true);
    ResetBtn->SetActive(true);
}

// Changes only the buttons, not the unlock copies, so the next Step decides again from those
// values.
void CarSelect::Unlocked() {
    PlayBtn->SetActive(true);
    BusUnlockBtn->SetActive(false);
    VanUnlockBtn->SetActive(false);
}

// Kept for the scene data's test buttons; it does nothing.
void CarSelect::TestPlay() {}

}  // namespace game
