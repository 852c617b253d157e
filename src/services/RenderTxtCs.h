// Shows the wiper object while the cabin's wipers are switched on (Keys.Wpr 2).
#pragma once

#include "game/Game.h"

namespace game {

class RenderTxtCs : public Behaviour {
public:
    int wpr = 0;
    ObjectRef Wiper;

    void Start() override;
    void Update() override;

    static void Describe(ClassInfo<RenderTxtCs>& c);

private:
    void Mirror();
};

}  // namespace game
