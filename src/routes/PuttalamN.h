// The Puttalama region scene: at start, shows the route piece for the way the chosen route
// passes Puttalama, and the end point when the trip ends here.
#pragma once

#include "game/Game.h"

namespace game {

class PuttalamN : public Behaviour {
public:
    int Route = 0;
    ObjectRef PuttalamaKurunegala, KurunegalaPuttalama;
    ObjectRef Trigger;

    void Start() override;

    static void Describe(ClassInfo<PuttalamN>& c);
};

}  // namespace game
