// The truck's decorative lamps: a red and blue flasher and an eight-lamp top row, two endless
// loops that start with the scene and keep themselves going by timed calls.
#pragma once

#include "game/Game.h"

namespace game {

class TruckLightings : public Behaviour {
public:
    ObjectRef VipRed, VipBlue;
    ObjectRef ShellTopOne, ShellTopTwo, ShellTopThree, ShellTopFore, ShellTopFive, ShellTopSix,
        ShellTopSeven, ShellTopEight;

    void Start() override;

    // Flasher: three red flashes, three blue, three of both, 0.1 s a step.
    void VipOne();
    void VipTwo();
    void VipThree();
    void VipFore();
    void VipFive();
    void VipSix();
    void VipSeven();
    void VipEight();
    void VipNine();
    void VipTen();
    void VipEleven();
    void VipTwelwe();
    void VipThirteen();
    void VipForteen();
    void VipFifteen();
    void VipSixteen();
    void VipSeventeen();
    void VipEighteen();

    // Top row: the lit run grows, shrinks, grows back and shrinks, 0.1 s a step.
    void TopOne();
    void TopTwo();
    void Topthree();
    void TopFore();
    void TopFive();
    void TopSix();
    void TopSeven();
    void TopMMM();
    void TopEight();
    void TopNine();
    void TopTen();
    void TopEleven();
    void TopTwelwe();
    void TopThirteen();
    void TopNNN();
    void TopFFF();
    void TopForteen();
    void A();
    void B();
    void C();
    void D();
    void E();
    void PP();
    void F();
    void G();
    void H();
    void I();
    void J();
    void K();

    static void Describe(ClassInfo<TruckLightings>& c);

private:
    void Flasher(int step);
    void TopRow(int step);
};

}  // namespace game
