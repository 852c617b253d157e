// Gives the driving controls their canvas three seconds of game time after the scene starts,
// in place of the loading canvas.
#pragma once

#include "game/Game.h"

namespace game {

class CanvasSet : public Behaviour {
public:
    CanvasRef Loading, Control;

    void Start() override;
    void B();  // timed

    static void Describe(ClassInfo<CanvasSet>& c);
};

}  // namespace game
