// The road from Mannar back to Vavuniya (scene 4), entered at its junction.
#pragma once

#include "game/Game.h"

namespace game {

class ManVav : public Behaviour {
public:
    ObjectRef LoadingImage;

    void OnTriggerEnter(GameObject& other) override;

    static void Describe(ClassInfo<ManVav>& c);
};

}  // namespace game
