// The cash balance on screen, refreshed every frame.
#pragma once

#include "game/Game.h"

namespace game {

class OpenScore : public Behaviour {
public:
    float Score = 0;   // the balance last shown
    TextRef ScreText;  // where it is shown

    void Update() override;

    static void Describe(ClassInfo<OpenScore>& c);
};

}  // namespace game
