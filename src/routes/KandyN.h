// The Kandy region scene: at start, shows the route piece for the way the chosen route
// passes Kandy, and the end point when the trip ends here.
#pragma once

#include "game/Game.h"

namespace game {

class KandyN : public Behaviour {
public:
    int Route = 0;
    ObjectRef MathaleNuwaraEliya, NuwaraEliyaMathale, MathaleKurunegala, KurunegalaMathale,
        NuwaraeliyaKurunegala, KurunegalaNuwaraeliya, KandyMathale, MathaleKandy, KandyKurunegala,
        KurunegalaKandy, KandyNuwaraeliya, NuwaraeliyaKandy;
    ObjectRef Trigger;

    void Start() override;

    static void Describe(ClassInfo<KandyN>& c);
};

}  // namespace game
