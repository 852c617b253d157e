// Keeps a camera on the walker, turned with the walker's heading and always level.
#pragma once

#include "game/Game.h"

namespace game {

class ManCamera : public Behaviour {
public:
    ObjectRef Player;  // the walker
    ObjectRef Camera;

    void Update() override;

    static void Describe(ClassInfo<ManCamera>& c);
};

}  // namespace game
