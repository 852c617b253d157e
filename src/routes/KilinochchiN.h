// The Kilinochchi region scene: at start, shows the route piece for the way the chosen route
// passes Kilinochchi, and the end point when the trip ends here.
#pragma once

#include "game/Game.h"

namespace game {

class KilinochchiN : public Behaviour {
public:
    int Route = 0;
    ObjectRef VavuniyaJaffna, JaffnaVavunia, MullativuJaffna, JaffnaMullativu, VavuniaMullativu,
        MullativuVavunia, KilinochchiJaffna, JaffnaKilinochchi, KilinochchiMullativu,
        MullativuKilinochchi, VavuniyaKilinochchi, KilinochchiVavunia;
    ObjectRef Trigger;

    void Start() override;

    static void Describe(ClassInfo<KilinochchiN>& c);
};

}  // namespace game
