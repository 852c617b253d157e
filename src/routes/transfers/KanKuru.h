// The road from Kandy into Kurunegala (scene 11), entered at its open start.
#pragma once

#include "game/Game.h"

namespace game {

class KanKuru : public Behaviour {
public:
    ObjectRef LoadingImage;

    void OnTriggerEnter(GameObject& other) override;

    static void Describe(ClassInfo<KanKuru>& c);
};

}  // namespace game
