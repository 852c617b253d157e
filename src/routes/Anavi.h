// Keeps the navigation marker of the eleven-town regions on the player.
#pragma once

#include "game/Game.h"

namespace game {

class Anavi : public Behaviour {
public:
    ObjectRef Player;
    ObjectRef Navigator;

    // After every other per-frame move, so the marker is where the player ended the frame.
    void LateUpdate() override;

    static void Describe(ClassInfo<Anavi>& c);
};

}  // namespace game
