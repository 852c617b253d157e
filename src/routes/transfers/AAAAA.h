// The road from Kilinochchi into Mullativu (scene 13), entered at its open start.
#pragma once

#include "game/Game.h"

namespace game {

class AAAAA : public Behaviour {
public:
    int Scenenumber = 0;  // kept for the scene data; the target is fixed
    ObjectRef LoadingImage;

    void OnTriggerEnter(GameObject& other) override;

    static void Describe(ClassInfo<AAAAA>& c);
};

}  // namespace game
