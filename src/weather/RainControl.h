// The rain overlays of the driving and walking canvases while it rains; the driving one only in
// the views that look out through the windscreen of the vehicle driven.
#pragma once

#include "game/Game.h"

namespace game {

class RainControl : public Behaviour {
public:
    int Rain = 0;      // Settings.DayNightCycle
    int AutoRain = 0;  // WeatherTrigger.DS
    int Cam = 0;       // CameraChoose.Cams
    int V = 0;         // CarSelect.CarMode
    ObjectRef ControlCanvasRain, ManCanvasRain;

    void Update() override;

    static void Describe(ClassInfo<RainControl>& c);
};

}  // namespace game
