#include "driving/ManScript.h"

#include "driving/Keys.h"
#include "game/DepartureCycleState.h"

namespace game {
namespace {
void Toggle(const ObjectRef& o) {
    o->SetActive(!o->activeSelf());
}
}  // namespace

void ManScript::Describe(ClassInfo<ManScript>& c) {
    c.Field("ControlCanvas", &ManScript::ControlCanvas)
        .Field("ManCanvas", &ManScript::ManCanvas)
        .Field("BusOne", &ManScript::BusOne)
        .Field("BusOneManPos", &ManScript::BusOneManPos)
        .Field("Capsule", &ManScript::Capsule)
        .Field("ManController", &ManScript::ManController)
        .Field("ManCamera", &ManScript::ManCamera)
        .Field("MobilePhone", &ManScript::MobilePhone)
        .Field("Torch", &ManScript::Torch)
        .Field("ControlPanel", &ManScript::ControlPanel)
        .Field("Panel", &ManScript::Panel)
        .Field("WaterMark", &ManScript::WaterMark)
        .Field("CanvasRain", &ManScript::CanvasRain)
        .Field("AutoDep", &ManScript::AutoDep)
        .Field("ManualDep", &ManScript::ManualDep);
    c.Op("ManButton", &ManScript::ManButton)
        .Op("BusBtn", &ManScript::BusBtn)
        .Op("EyeBtn", &ManScript::EyeBtn)
        .Op("MobileBtn", &ManScript::MobileBtn)
        .Op("TorchButton", &ManScript::TorchButton)
        .Op("ControlPanelBtn", &ManScript::ControlPanelBtn);
}

void ManScript::Start() {
    RainOverlay();
}

void ManScript::Update() {
    RainOverlay();
}

void ManScript::RainOverlay() {
    AutoDep = DepartureCycleState::AutoDeparture;
    ManualDep = DepartureCycleState::ManualDeparture;
    bool rainy = (AutoDep >= 4 && AutoDep <= 7) || ManualDep == 2;
    CanvasRain->SetActive(rainy && Capsule->activeSelf());
}

void ManScript::Walking(bool on) {
    ControlCanvas->enabled = !on;
    ManCanvas->enabled = on;
    ManController->SetActive(on);
    Capsule->SetActive(on);
    ManCamera->SetActive(on);
}

void ManScript::ManButton() {
    Walking(true);
    // Only the first bus body has a door to step out of; otherwise the walker goes on from
    // where it was left. Tested in the hierarchy, so a body inside a hidden bus counts as
    // out of use.
    if (BusOne->activeInHierarchy()) Capsule->SetPosition(BusOneManPos->position());
}

void ManScript::BusBtn() {
    // The walker's one drive button also serves the pedal vehicles, whose scenes have no
    // cabin panel in use.
    if (Keys* keys = engine::FindObjectOfType<Keys>()) keys->Busbtnpress();
    Walking(false);
}

void ManScript::EyeBtn() {
    bool shown = Panel->activeSelf();
    Panel->SetActive(!shown);
    WaterMark->SetActive(shown);
}

void ManScript::MobileBtn() {
    Toggle(MobilePhone);
}

void ManScript::TorchButton() {
    Toggle(Torch);
}

void ManScript::ControlPanelBtn() {
    Toggle(ControlPanel);
}

}  // namespace game
