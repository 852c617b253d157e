// Hides a loading picture five seconds of game time after the scene starts.
#pragma once

#include "game/Game.h"

namespace game {

class LoadingImage : public Behaviour {
public:
    ObjectRef Image;

    void Start() override;
    void Complete();  // timed

    static void Describe(ClassInfo<LoadingImage>& c);
};

}  // namespace game
