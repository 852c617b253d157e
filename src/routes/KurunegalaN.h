// The Kurunegala region scene: at start, shows the route piece for the way the chosen route
// passes Kurunegala, and the end point when the trip ends here.
#pragma once

#include "game/Game.h"

namespace game {

class KurunegalaN : public Behaviour {
public:
    int Route = 0;
    ObjectRef KandyPuttalama, PuttalamaKandy, KurunegalaPuttalama, PuttalamaKurunegala,
        KurunegalaKandy, KandyKurunegala;
    ObjectRef Trigger;

    void Start() override;

    static void Describe(ClassInfo<KurunegalaN>& c);
};

}  // namespace game
