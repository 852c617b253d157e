// The Vavuniya region of the eleven-town trips: at start, shows the one piece for the way the
// chosen route passes Vavuniya, and the end point when the trip ends here.
#pragma once

#include "game/Game.h"

namespace game {

class VavuniaS : public Behaviour {
public:
    int N = 0;  // the route number read at scene start
    ObjectRef Trigger;
    ObjectRef KA, AK, MT, TM, KT, TK, TA, AT, AM, MA, KM, MK, VK, KV, VT, TV, AV, VA, MV, VM;

    void Start() override;

    static void Describe(ClassInfo<VavuniaS>& c);
};

}  // namespace game
