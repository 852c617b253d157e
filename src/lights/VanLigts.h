// The van's three-lamp flasher: B and Y flash together three times, then R and Y three times,
// an endless loop of 0.1 s steps that starts with the scene.
#pragma once

#include "game/Game.h"

namespace game {

class VanLigts : public Behaviour {
public:
    ObjectRef B, R, Y;

    void Start() override;

    void One();
    void Two();
    void Three();
    void Fore();
    void Five();
    void Six();
    void Seven();
    void T();
    void N();
    void M();
    void S();
    void E();

    static void Describe(ClassInfo<VanLigts>& c);

private:
    void Flasher(int step);
};

}  // namespace game
