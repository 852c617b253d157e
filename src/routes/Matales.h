// The Matale region of the eleven-town trips: at start, shows the one piece for the way the chosen
// route passes Matale, and the end point when the trip ends here.
#pragma once

#include "game/Game.h"

namespace game {

class Matales : public Behaviour {
public:
    int N = 0;  // the route number read at scene start
    ObjectRef Trigger;
    ObjectRef AK, AM, KA, KM, MA, MK;

    void Start() override;

    static void Describe(ClassInfo<Matales>& c);
};

}  // namespace game
