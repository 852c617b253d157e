// The Jaffna region scene: at start, shows the route piece for the way the chosen route
// passes Jaffna, and the end point when the trip ends here.
#pragma once

#include "game/Game.h"

namespace game {

class JaffnaN : public Behaviour {
public:
    int Route = 0;
    ObjectRef KilinochchiJaffna, JaffnaKilinochchi;
    ObjectRef Trigger;

    void Start() override;

    static void Describe(ClassInfo<JaffnaN>& c);
};

}  // namespace game
