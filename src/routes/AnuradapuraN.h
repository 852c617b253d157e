// The Anuradhapura region scene: at start, shows the route piece for the way the chosen route
// passes Anuradhapura, and the end point when the trip ends here.
#pragma once

#include "game/Game.h"

namespace game {

class AnuradapuraN : public Behaviour {
public:
    int Route = 0;
    ObjectRef VavniaMatale, MataleVavunia, VavuniaPolonnaruwa, PolonnaruwaVavuniya,
        PolonnaruwaMatale, MatalePolonnaruwa, AnuradapuraVavunia, VavuniaAnuradapura,
        AnuradapuraPolonnaruwa, PolonnaruwaAnuradapura, MataleAnuradapura, AnuradapuraMatale;
    ObjectRef Trigger;

    void Start() override;

    static void Describe(ClassInfo<AnuradapuraN>& c);
};

}  // namespace game
