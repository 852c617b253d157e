// The Batticaloa region scene: at start, shows the route piece for the way the chosen route
// passes Batticaloa, and the end point when the trip ends here.
#pragma once

#include "game/Game.h"

namespace game {

class BatticaloaN : public Behaviour {
public:
    int Route = 0;
    ObjectRef PolonnaruwaBatticaloa, BatticaloaPolonnaruwa;
    ObjectRef Trigger;

    void Start() override;

    static void Describe(ClassInfo<BatticaloaN>& c);
};

}  // namespace game
