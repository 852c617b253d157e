// The road from Kurunegala back to Kandy (scene 7), entered at its junction.
#pragma once

#include "game/Game.h"

namespace game {

class KuruKan : public Behaviour {
public:
    ObjectRef LoadingImage;

    void OnTriggerEnter(GameObject& other) override;

    static void Describe(ClassInfo<KuruKan>& c);
};

}  // namespace game
