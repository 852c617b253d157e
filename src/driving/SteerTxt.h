// The steering-wheel textures of the cabins, kept together in the scene data; nothing is done
// with them while the game runs.
#pragma once

#include "game/Game.h"

namespace game {

class SteerTxt : public Behaviour {
public:
    MaterialRef SteerWheeler;
    TextureRef MainWheel, NewWheel, NewBusWheel;
    int Car = 0;

    static void Describe(ClassInfo<SteerTxt>& c);
};

}  // namespace game
