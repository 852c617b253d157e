// The Trincomalee region scene: at start, shows the route piece for the way the chosen route
// passes Trincomalee, and the end point when the trip ends here.
#pragma once

#include "game/Game.h"

namespace game {

class TrincomaleeN : public Behaviour {
public:
    int Route = 0;
    ObjectRef VavuniaTrincomalee, TrincomaleeVavunia;
    ObjectRef Trigger;

    void Start() override;

    static void Describe(ClassInfo<TrincomaleeN>& c);
};

}  // namespace game
