// The tour scene's guide: shows the destination of the chosen tour and the first trigger on
// the way to it; with no tour chosen nothing is shown.
#pragma once

#include "game/Game.h"

namespace game {

class ColomboNavigation : public Behaviour {
public:
    ObjectRef Colombo_LotusTower, TriggerOne;
    ObjectRef Colombo_Planetarium, TriggerTwo;
    ObjectRef Colombo_Stadium, TriggerThree;
    int tour = 0;  // the tour as it was when the scene started

    void Start() override;

    static void Describe(ClassInfo<ColomboNavigation>& c);
};

}  // namespace game
