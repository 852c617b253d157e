/*
 * Handles the menu's choice buttons. The bus choice goes only into shared state, while the
 * steering choice is also stored as a preference.
 */
#include "driving/BusAndControl.h"

namespace game {

namespace {
constexpr const char* kControlKey = "ControlMod";
}  // namespace

void BusAndControl::Describe(ClassInfo<BusAndControl>& c) {
    c.Op("BusOne", &BusAndControl::BusOne)
        .Op("BusTwo", &BusAndControl::BusTwo)
        .Op("SteeringControl", &BusAndControl::SteeringControl)
        .Op("ArrowControl", &BusAndControl::ArrowControl)
        .Op("Sensor", &BusAndControl::Sensor);
}

void BusAndControl::Update() {
    ControlMod = Prefs().GetInt(kControlKey);
}

void BusAndControl::BusOne() {
    BusMod = 1;
}

void BusAndControl::BusTwo() {
    BusMod = 2;
}

void BusAndControl::SteeringControl() {
    Choose(1);
}

void BusAndControl::ArrowControl() {
    Choose(2);
}

void BusAndControl::Sensor() {
    Choose(3);
}

// Writes the preference along with the shared value, because the next Update overwrites ControlMod
// with whatever is stored.
void BusAndControl::Choose(int control) {
    ControlMod = control;
    Prefs().SetInt(kControlKey, control);
}

}  // namespace game
