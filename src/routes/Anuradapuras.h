// The Anuradhapura region of the eleven-town trips: at start, shows the one piece for the way the
// chosen route passes Anuradhapura, and the end point when the trip ends here.
#pragma once

#include "game/Game.h"

namespace game {

class Anuradapuras : public Behaviour {
public:
    int N = 0;  // the route number read at scene start
    ObjectRef Trigger;
    ObjectRef AM, AP, AV, MA, MP, MV, PA, PM, VA, VM, VP, PV;

    void Start() override;

    static void Describe(ClassInfo<Anuradapuras>& c);
};

}  // namespace game
