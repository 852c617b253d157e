// The Tata bus's decorative lamps: one blinking object, a five-lamp row and a ten-lamp row,
// three endless loops that start with the scene and keep themselves going by timed calls.
#pragma once

#include "game/Game.h"

namespace game {

class TataLights : public Behaviour {
public:
    ObjectRef AutoLights;
    ObjectRef FLone, FLtwo, FLthree, FLfore, FLfive;
    ObjectRef SLone, SLtwo, SLthree, SLfore, SLfive, SLsix, SLseven, SLeight, SLnine, SLten;

    void Start() override;

    // Blink: half a second shown, half a second hidden.
    void AN();
    void AF();

    // Five-lamp row: a group of up to three walks there and back, then three flashes of the
    // whole row, 0.1 s a step.
    void Fone();
    void Ftwo();
    void Fthree();
    void Ffore();
    void Ffive();
    void Fsix();
    void Fseven();
    void Feight();
    void Fnine();
    void Ften();
    void Feleven();
    void Ftwelwe();
    void Fthirteen();
    void Fforeteen();
    void Ffifteen();
    void Fsixteen();
    void Fseventeen();
    void Feighteen();
    void Fnineteen();

    // Ten-lamp row: one lit lamp runs along it, 0.2 s a step.
    void Sone();
    void Stwo();
    void Sthree();
    void Sfore();
    void Sfive();
    void Ssix();
    void Sseven();
    void Seight();
    void Snine();
    void Sten();

    static void Describe(ClassInfo<TataLights>& c);

private:
    void Blink(int step);
    void FiveRow(int step);
    void TenRow(int step);
};

}  // namespace game
