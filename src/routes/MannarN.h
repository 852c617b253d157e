// The Mannar region scene: at start, shows the route piece for the way the chosen route
// passes Mannar, and the end point when the trip ends here.
#pragma once

#include "game/Game.h"

namespace game {

class MannarN : public Behaviour {
public:
    int Route = 0;
    ObjectRef VavuniaMannar, MannarVavunia;
    ObjectRef Trigger;

    void Start() override;

    static void Describe(ClassInfo<MannarN>& c);
};

}  // namespace game
