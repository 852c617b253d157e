// Alighting at the destination: the controls go away and the vehicle is held on the brake for
// 15 s while the passengers get off, the end point is hidden so that it cannot fire again, and
// afterwards the completion panel shows.
#pragma once

#include "game/Game.h"

namespace game {

class TriggerAction : public Behaviour {
public:
    CanvasRef ControlCanvas;  // the driving controls
    ObjectRef Trigger;        // the end point
    ObjectRef Panel;          // the completion panel

    void Action();
    void BrakeTwo();  // timed
    void ActionOk();  // timed

    static void Describe(ClassInfo<TriggerAction>& c);
};

}  // namespace game
