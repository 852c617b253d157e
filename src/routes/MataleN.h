// The Matale region scene: at start, shows the route piece for the way the chosen route
// passes Matale, and the end point when the trip ends here.
#pragma once

#include "game/Game.h"

namespace game {

class MataleN : public Behaviour {
public:
    int Route = 0;
    ObjectRef KandyAnuradapura, AnuradhapuraKandy, AnuradhapuraMatale, MataleAnuradapura,
        KandyMatale, MataleKandy;
    ObjectRef Trigger;

    void Start() override;

    static void Describe(ClassInfo<MataleN>& c);
};

}  // namespace game
