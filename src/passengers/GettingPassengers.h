// The queue at the bus stand: nine walkers appear one after another, 2 s apart, and each
// vanishes 4.5 s after it appeared, so two or three are in sight at any moment. The queue
// goes round every 18 s for as long as the scene lives.
#pragma once

#include "game/Game.h"

namespace game {

class GettingPassengers : public Behaviour {
public:
    // The walkers, in order of appearance.
    ObjectRef One, Two, Three, Four, Five, Six, Seven, Eight, Nine;

    void Start() override;
    // Steps A to I each show one walker and schedule the next step and its walker's hide step;
    // J to R hide the walkers in the same order.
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
    void R();

    static void Describe(ClassInfo<GettingPassengers>& c);

private:
    void Show(int walker);
    void Hide(int walker);
};

}  // namespace game
