// The Tata bus's four-lamp party sweep: a lit pair walks from the first lamp to the last and
// back, 0.2 s a step, from the moment the scene starts. The steps are open to buttons and
// scene events too.
#pragma once

#include "game/Game.h"

namespace game {

class TataDjLights : public Behaviour {
public:
    ObjectRef One, Two, Three, Fore;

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

    static void Describe(ClassInfo<TataDjLights>& c);

private:
    void Sweep(int step);
};

}  // namespace game
