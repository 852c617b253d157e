// The Kilinochchi region of the eleven-town trips: at start, shows the one piece for the way the
// chosen route passes Kilinochchi, and the end point when the trip ends here.
#pragma once

#include "game/Game.h"

namespace game {

class KilinochchiS : public Behaviour {
public:
    int N = 0;  // the route number read at scene start
    ObjectRef JV, VJ, KM, MK, JK, KV, VK, JM, KJ, MV, MJ, VM;
    ObjectRef Trigger;

    void Start() override;

    static void Describe(ClassInfo<KilinochchiS>& c);
};

}  // namespace game
