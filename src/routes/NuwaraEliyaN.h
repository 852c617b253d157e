// The Nuwara Eliya region scene: at start, shows the route piece for the way the chosen route
// passes Nuwara Eliya, and the end point when the trip ends here.
#pragma once

#include "game/Game.h"

namespace game {

class NuwaraEliyaN : public Behaviour {
public:
    int Route = 0;
    ObjectRef NuwaraEliyaKandy, KandyNuwaraeliya;
    ObjectRef Trigger;

    void Start() override;

    static void Describe(ClassInfo<NuwaraEliyaN>& c);
};

}  // namespace game
