// Makes bus one the chosen bus each time its scene starts, whatever was chosen before.
#pragma once

#include "game/Game.h"

namespace game {

class GarajBusSelect : public Behaviour {
public:
    void Start() override;

    static void Describe(ClassInfo<GarajBusSelect>& c);
};

}  // namespace game
