#include "passengers/MissionStart.h"

#include "driving/Keys.h"

namespace game {
namespace {

constexpr float kBoardingAfter = 5;
constexpr float kBoarding = 15;

}  // namespace

void MissionStart::Describe(ClassInfo<MissionStart>& c) {
    c.Field("ControlCanvas", &MissionStart::ControlCanvas);
    c.Op("StartMission", &MissionStart::StartMission).Op("Go", &MissionStart::Go);
}

void MissionStart::Start() {
    Invoke("StartMission", kBoardingAfter);
}

// The cabin state belongs to the bus: with another vehicle in use there is no Keys to tell.
void MissionStart::StartMission() {
    ControlCanvas->enabled = false;
    if (Keys* keys = engine::FindObjectOfType<Keys>()) {
        keys->GetPasOn();
        keys->CamEights();
    }
    Invoke("Go", kBoarding);
}

void MissionStart::Go() {
    ControlCanvas->enabled = true;
    if (Keys* keys = engine::FindObjectOfType<Keys>()) {
        keys->GetPasOff();
        keys->CamOnes();
    }
}

}  // namespace game
