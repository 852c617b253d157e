// The Vavuniya region scene: at start, shows the route piece for the way the chosen route
// passes Vavuniya, and the end point when the trip ends here.
#pragma once

#include "game/Game.h"

namespace game {

class VavuniyaN : public Behaviour {
public:
    int Route = 0;
    ObjectRef AnuradhapuraKilinochchi, KilinochchiAnuradapura, MannarTrincomalee, TrincomaleeMannar,
        TrincomaleeKilinochchi, KilinochchiTrincomalee, MannarKilinochchi, KilinochchiMannar,
        AnuradhapuraTrincomalee, TrincomaleeAnuradapura, AnuradhapuraMannar, MannarAnuradapura,
        VaniaKilinochchi, KilinochchiVavniya, VavuniyaTrincomalee, TrincomaleeVavuniya,
        MannarVavuniya, VavuniaMannar, VavuniyaAnuradapura, AnuradhapuraVavuniya;
    ObjectRef Trigger;

    void Start() override;

    static void Describe(ClassInfo<VavuniyaN>& c);
};

}  // namespace game
