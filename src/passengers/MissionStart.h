// Boarding at the start of a trip: 5 s after the region scene starts the driving controls go
// away for 15 s while the bus stands with its doors open, the passengers shown and the side
// view on; then the controls come back.
#pragma once

#include "game/Game.h"

namespace game {

class MissionStart : public Behaviour {
public:
    CanvasRef ControlCanvas;  // the driving controls

    void Start() override;
    void StartMission();  // timed
    void Go();            // timed

    static void Describe(ClassInfo<MissionStart>& c);
};

}  // namespace game
