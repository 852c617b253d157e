// The Mannar region of the eleven-town trips: at start, shows the one piece for the way the chosen
// route passes Mannar (hiding the other), and the end point when the trip ends here.
#pragma once

#include "game/Game.h"

namespace game {

class Mannars : public Behaviour {
public:
    int N = 0;  // the route number read at scene start
    ObjectRef MV, VM;
    ObjectRef Trigger;

    void Start() override;

    static void Describe(ClassInfo<Mannars>& c);
};

}  // namespace game
