// The eight-lamp DJ chase: one dark lamp runs along the eight, 0.08 s a step, from the moment
// the scene starts.
#pragma once

#include "game/Game.h"

namespace game {

class DJLights : public Behaviour {
public:
    ObjectRef One, Two, Three, Fore, Five, Six, Seven, Eight;

    void Start() override;

    static void Describe(ClassInfo<DJLights>& c);

private:
    // The chase's own steps; registered only so that its timed calls find them.
    void A();
    void B();
    void C();
    void D();
    void E();
    void F();
    void G();
    void H();
    void Chase(int step);
};

}  // namespace game
