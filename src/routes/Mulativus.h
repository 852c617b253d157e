// The Mullativu region of the eleven-town trips: at start, shows the one piece for the way the
// chosen route passes Mullativu (hiding the other), and the end point when the trip ends here.
#pragma once

#include "game/Game.h"

namespace game {

class Mulativus : public Behaviour {
public:
    int N = 0;  // the route number read at scene start
    ObjectRef KM, MK;
    ObjectRef Trigger;

    void Start() override;

    static void Describe(ClassInfo<Mulativus>& c);
};

}  // namespace game
