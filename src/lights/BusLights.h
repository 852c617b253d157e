// The bus's decorative lamps: a red and blue flasher and four rows of lamps, each group running
// its own endless pattern. A loop is a chain of timed calls: every step sets each lamp of its
// group, shown or hidden, and schedules the next step after the loop's step time.
#pragma once

#include "game/Game.h"

namespace game {

class BusLights : public Behaviour {
public:
    // Flasher.
    ObjectRef VipRed, VipBlue;
    // Rows, each in order along the row.
    ObjectRef ShellOne, ShellTwo, ShellThree, ShellFore, ShellFive, ShellSix, ShellSeven,
        ShellEight, ShellNine, ShellTen, ShellEleven;
    ObjectRef ShellTopOne, ShellTopTwo, ShellTopThree, ShellTopFore, ShellTopFive, ShellTopSix,
        ShellTopSeven;
    ObjectRef SideOne, SideTwo, SideThree, SideFore, SideFive, SideSix, SideSeven, SideEight,
        SideNine, SideTen, SideEleven;
    ObjectRef SoundOne, SoundTwo, SoundThree, SoundFore, SoundFive, SoundSix, SoundSeven,
        SoundEight, SoundNine;

    void Start() override;
    // The first step of every loop, as at scene start. Loops already running keep going, so
    // each gains a second chain.
    void LightsOn();

    // The steps, each loop's in order. Called directly, a step starts one more chain of its loop
    // from there.
    //
    // Flasher loop: three red, three blue, then three flashes of both.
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

    // Shell row loop: the lit run grows from ShellOne to the whole row and shrinks back.
    void SellOne();
    void SellTwo();
    void SellThree();
    void SellFore();
    void SellFive();
    void SellSix();
    void SellSeven();
    void SellEight();
    void SellNine();
    void SellTen();
    void SellEleven();
    void SellTwelwe();
    void SellThirteen();
    void SellForteen();
    void SellFifteen();
    void SellSixteen();
    void SellSeventeen();
    void SellEighteen();
    void SellNineteen();
    void SellTwenty();
    void SellTwentyOne();

    // Top row loop: grows from ShellTopOne, shrinks to ShellTopSeven, grows back, shrinks.
    void TopOne();
    void TopTwo();
    void Topthree();
    void TopFore();
    void TopFive();
    void TopSix();
    void TopSeven();
    void TopEight();
    void TopNine();
    void TopTen();
    void TopEleven();
    void TopTwelwe();
    void TopThirteen();
    void TopForteen();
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

    // Side row loop: a dark lamp runs along the row three times, then odd and even lamps.
    void AA();
    void AB();
    void AC();
    void AD();
    void AE();
    void AF();
    void AG();
    void AH();
    void AI();
    void AJ();
    void AK();
    void AL();
    void AM();
    void AN();
    void AO();
    void AP();
    void AQ();
    void AR();
    void AS();
    void AT();
    void AU();
    void AV();
    void AAA();
    void BBB();
    void CCC();
    void DDD();
    void EEE();
    void FFF();
    void GGG();
    void HHH();
    void III();
    void JJJ();
    void KKK();
    void LLL();
    void MMM();
    void NNN();
    void OOO();
    void PPP();
    void QQQ();

    // Sound row loop: a dark lamp runs along the row.
    void BA();
    void BB();
    void BC();
    void BD();
    void BE();
    void BF();
    void BG();
    void BH();
    void BI();

    static void Describe(ClassInfo<BusLights>& c);

    enum Loop { kFlasher, kShellRow, kTopRow, kSideRow, kSoundRow };

private:
    void RunStep(Loop loop, int step);  // step: 1 for the loop's first
};

}  // namespace game
