// Drops on the windscreen: ten drop objects that vanish one after another and come back in
// reverse order, about once a second, as a loop of timed steps A to Q.
#pragma once

#include "game/Game.h"

namespace game {

class RainDropsCs : public Behaviour {
public:
    int wpr = 0;
    ObjectRef One, Two, Three, Four, Five, Six, Seven, Eight, Nine, Ten;

    void Start() override;

    void A();
    void B();
    void C();
    void D();
    void E();
    void F();
    void G();
    void H();
    void I();
    void J();
    void K();
    void L();
    void M();
    void N();
    void O();
    void P();
    void Q();

    static void Describe(ClassInfo<RainDropsCs>& c);

private:
    void Step(int number);

    // When the one pending step falls due; negative while none is pending.
    double due_ = -1;
};

}  // namespace game
