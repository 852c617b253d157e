// The Polonnaruwa region scene: at start, shows the route piece for the way the chosen route
// passes Polonnaruwa, and the end point when the trip ends here.
#pragma once

#include "game/Game.h"

namespace game {

class PolonnaruwaN : public Behaviour {
public:
    int Route = 0;
    ObjectRef AnuradhapuraBatticaloa, BatticaloaAnuradapura, AnuradhapuraPolonnaruwa,
        PolonnaruwaAnuradapura, PolonnaruwaBatticaloa, BatticaloaPolonnaruwa;
    ObjectRef Trigger;

    void Start() override;

    static void Describe(ClassInfo<PolonnaruwaN>& c);
};

}  // namespace game
