// A group of part lights flashed as a whole: four short flashes, then a pause, from the moment
// the scene starts.
#pragma once

#include "game/Game.h"

namespace game {

class PrtsLightsAnimation : public Behaviour {
public:
    ObjectRef Lights;

    void Start() override;

    static void Describe(ClassInfo<PrtsLightsAnimation>& c);

private:
    // The flashing's own steps; registered only so that its timed calls find them.
    void A();
    void B();
    void C();
    void D();
    void E();
    void F();
    void G();
    void H();
    void I();
    void Flash(int step);
};

}  // namespace game
