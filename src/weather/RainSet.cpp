/*
 * While the stored weather is rain, each update turns on the rain sound object and sets two water
 * overlays from the first active view. For any other type Update changes no object. The walking
 * canvas's water is separate: RainOn shows it on request, judging by the type that Update last
 * copied into W.
 */
#include "weather/RainSet.h"

#include "weather/Weather.h"

namespace game {

namespace {

constexpr int kRain = 3;

// One row per view: cam is a pointer to member, so the constant table serves any instance, and the
// flags are the states for Water and ControlCanvasWater.
struct ViewWater {
    ObjectRef RainSet::*cam;
    bool water;
    bool controls;
};

// In the order the views are looked at; the first shown one decides.
const ViewWater kViews[] = {
    {&RainSet::Cam1, false, true},  {&RainSet::Cam2, true, false}, {&RainSet::Cam3, true, false},
    {&RainSet::Cam4, false, false}, {&RainSet::Cam5, false, true}, {&RainSet::Cam6, false, false},
};

}  // namespace

void RainSet::Describe(ClassInfo<RainSet>& c) {
    c.Field("W", &RainSet::W)
        .Field("Cam1", &RainSet::Cam1)
        .Field("Cam2", &RainSet::Cam2)
        .Field("Cam3", &RainSet::Cam3)
        .Field("Cam4", &RainSet::Cam4)
        .Field("Cam5", &RainSet::Cam5)
        .Field("Cam6", &RainSet::Cam6)
        .Field("Water", &RainSet::Water)
        .Field("ControlCanvasWater", &RainSet::ControlCanvasWater)
        .Field("PersonCanvasWater", &RainSet::PersonCanvasWater)
        .Field("RainSound", &RainSet::RainSound);
    c.Op("RainOn", &RainSet::RainOn);
}

void RainSet::Update() {
    W = Weather::WType;
    if (W != kRain) return;
    RainSound->SetActive(true);
    for (const ViewWater& v : kViews) {
        const ObjectRef& cam = this->*v.cam;
        if (!cam || !cam->activeInHierarchy()) continue;  // a view the scene lacks is never current
        Water->SetActive(v.water);
        ControlCanvasWater->SetActive(v.controls);
        // Stops at the first active view: with Cam1 and Cam2 both active, Cam1 hides Water and
        // shows ControlCanvasWater. With no active view the overlays keep their state.
        return;
    }
}

void RainSet::RainOn() {
    if (W == kRain) PersonCanvasWater->SetActive(true);
}

}  // namespace game
