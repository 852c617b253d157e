// The Mullativu region scene: at start, shows the route piece for the way the chosen route
// passes Mullativu, and the end point when the trip ends here.
#pragma once

#include "game/Game.h"

namespace game {

class MullativuN : public Behaviour {
public:
    int Route = 0;
    ObjectRef KilinochchiMullativu, MullativuKilinochchi;
    ObjectRef Trigger;

    void Start() override;

    static void Describe(ClassInfo<MullativuN>& c);
};

}  // namespace game
