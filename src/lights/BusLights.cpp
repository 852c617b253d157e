/*
 * Runs five endless light loops on the bus, each taking its own group of lamps through a fixed
 * table of pictures. Start calls LightsOn, which runs step 1 of every loop; from there each step
 * method calls RunStep, which shows that step's picture and schedules the next step by name, the
 * last one leading back to the first. The loops share no lamp field and keep no running counter,
 * so none waits for another. A step's name, its number and its table row have to agree.
 */
#include "lights/BusLights.h"

#include <cassert>
#include <cstring>
#include <vector>

namespace game {

namespace {

// One step of a loop: its operation and its picture, a mark a lamp in the group's field order,
// 'o' shown and '.' hidden.
struct Step {
    // Must be spelled as Describe registers it, because RunStep hands this string to Invoke and
    // the compiler cannot check it. That is why "Topthree" keeps its small t.
    const char* op;
    // In the flasher, "o." shows VipRed and hides VipBlue. The string needs exactly one mark for
    // each lamp of the loop.
    const char* lamps;
};

struct LoopTable {
    // The loop's length is this times its step count: 18 flasher steps of 0.1 s make 1.8 s, 39
    // side steps of 0.08 s make 3.12 s.
    float stepTime;  // s, for every step of the loop
    // Member pointers, not objects, so one table serves every instance; RunStep resolves them on
    // its own object. Their order decides which lamp a mark belongs to.
    std::vector<ObjectRef BusLights::*> lamps;
    // Step numbers count from 1, so step n sits at index n - 1. Inserting a row shifts all the
    // later ones, and the numbers in their step methods must follow.
    std::vector<Step> steps;  // in loop order; the last is followed by the first
};

// The tables are built on the first call and kept for the rest of the program, so the returned
// reference stays valid and the steps do not rebuild the vectors.
const LoopTable& Table(BusLights::Loop loop) {
    static const LoopTable kLoops[] = {
        // Flasher: VipRed, VipBlue. Each flash is lit one step and dark one step.
        {0.1f,
         {&BusLights::VipRed, &BusLights::VipBlue},
         {
             {"VipOne", "o."},        // 1
             {"VipTwo", ".."},        // 2
             {"VipThree", "o."},      // 3
             {"VipFore", ".."},       // 4
             {"VipFive", "o."},       // 5
             {"VipSix", ".."},        // 6
             {"VipSeven", ".o"},      // 7
             {"VipEight", ".."},      // 8
             {"VipNine", ".o"},       // 9
             {"VipTen", ".."},        // 10
             {"VipEleven", ".o"},     // 11
             {"VipTwelwe", ".."},     // 12
             {"VipThirteen", "oo"},   // 13
             {"VipForteen", ".."},    // 14
             {"VipFifteen", "oo"},    // 15
             {"VipSixteen", ".."},    // 16
             {"VipSeventeen", "oo"},  // 17
             {"VipEighteen", ".."},   // 18
         }},
        // Shell row. The four-lamp picture holds for two steps.
        {0.1f,
         {&BusLights::ShellOne, &BusLights::ShellTwo, &BusLights::ShellThree, &BusLights::ShellFore,
          &BusLights::ShellFive, &BusLights::ShellSix, &BusLights::ShellSeven,
          &BusLights::ShellEight, &BusLights::ShellNine, &BusLights::ShellTen,
          &BusLights::ShellEleven},
         {
             {"SellOne", "o.........."},        // 1
             {"SellTwo", "oo........."},        // 2
             {"SellThree", "ooo........"},      // 3
             {"SellFore", "oooo......."},       // 4
             {"SellFive", "ooooo......"},       // 5
             {"SellSix", "oooooo....."},        // 6
             {"SellSeven", "ooooooo...."},      // 7
             {"SellEight", "oooooooo..."},      // 8
             {"SellNine", "ooooooooo.."},       // 9
             {"SellTen", "oooooooooo."},        // 10
             {"SellEleven", "ooooooooooo"},     // 11
             {"SellTwelwe", "oooooooooo."},     // 12
             {"SellThirteen", "ooooooooo.."},   // 13
             {"SellForteen", "oooooooo..."},    // 14
             {"SellFifteen", "ooooooo...."},    // 15
             {"SellSixteen", "oooooo....."},    // 16
             {"SellSeventeen", "ooooo......"},  // 17
             {"SellEighteen", "oooo......."},   // 18
             {"SellNineteen", "oooo......."},   // 19
             {"SellTwenty", "ooo........"},     // 20
             {"SellTwentyOne", "oo........."},  // 21
         }},
        // Top row. The six-lamp picture of F and G holds for two steps.
        {0.1f,
         {&BusLights::ShellTopOne, &BusLights::ShellTopTwo, &BusLights::ShellTopThree,
          &BusLights::ShellTopFore, &BusLights::ShellTopFive, &BusLights::ShellTopSix,
          &BusLights::ShellTopSeven},
         {
             {"TopOne", "o......"},       // 1
             {"TopTwo", "oo....."},       // 2
             {"Topthree", "ooo...."},     // 3
             {"TopFore", "oooo..."},      // 4
             {"TopFive", "ooooo.."},      // 5
             {"TopSix", "oooooo."},       // 6
             {"TopSeven", "ooooooo"},     // 7
             {"TopEight", ".oooooo"},     // 8
             {"TopNine", "..ooooo"},      // 9
             {"TopTen", "...oooo"},       // 10
             {"TopEleven", "....ooo"},    // 11
             {"TopTwelwe", ".....oo"},    // 12
             {"TopThirteen", "......o"},  // 13
             {"TopForteen", ".....oo"},   // 14
             {"A", "....ooo"},            // 15
             {"B", "...oooo"},            // 16
             {"C", "..ooooo"},            // 17
             {"D", ".oooooo"},            // 18
             {"E", "ooooooo"},            // 19
             {"F", "oooooo."},            // 20
             {"G", "oooooo."},            // 21
             {"H", "ooooo.."},            // 22
             {"I", "oooo..."},            // 23
             {"J", "ooo...."},            // 24
             {"K", "oo....."},            // 25
         }},
        // Side row.
        {0.08f,
         {&BusLights::SideOne, &BusLights::SideTwo, &BusLights::SideThree, &BusLights::SideFore,
          &BusLights::SideFive, &BusLights::SideSix, &BusLights::SideSeven, &BusLights::SideEight,
          &BusLights::SideNine, &BusLights::SideTen, &BusLights::SideEleven},
         {
             {"AA", ".oooooooooo"},   // 1
             {"AB", "o.ooooooooo"},   // 2
             {"AC", "oo.oooooooo"},   // 3
             {"AD", "ooo.ooooooo"},   // 4
             {"AE", "oooo.oooooo"},   // 5
             {"AF", "ooooo.ooooo"},   // 6
             {"AG", "oooooo.oooo"},   // 7
             {"AH", "ooooooo.ooo"},   // 8
             {"AI", "oooooooo.oo"},   // 9
             {"AJ", "ooooooooo.o"},   // 10
             {"AK", "oooooooooo."},   // 11
             {"AL", ".oooooooooo"},   // 12
             {"AM", "o.ooooooooo"},   // 13
             {"AN", "oo.oooooooo"},   // 14
             {"AO", "ooo.ooooooo"},   // 15
             {"AP", "oooo.oooooo"},   // 16
             {"AQ", "ooooo.ooooo"},   // 17
             {"AR", "oooooo.oooo"},   // 18
             {"AS", "ooooooo.ooo"},   // 19
             {"AT", "oooooooo.oo"},   // 20
             {"AU", "ooooooooo.o"},   // 21
             {"AV", "oooooooooo."},   // 22
             {"AAA", ".oooooooooo"},  // 23
             {"BBB", "o.ooooooooo"},  // 24
             {"CCC", "oo.oooooooo"},  // 25
             {"DDD", "ooo.ooooooo"},  // 26
             {"EEE", "oooo.oooooo"},  // 27
             {"FFF", "ooooo.ooooo"},  // 28
             {"GGG", "oooooo.oooo"},  // 29
             {"HHH", "ooooooo.ooo"},  // 30
             {"III", "oooooooo.oo"},  // 31
             {"JJJ", "ooooooooo.o"},  // 32
             {"KKK", "oooooooooo."},  // 33
             {"LLL", "o.o.o.o.o.o"},  // 34
             {"MMM", ".o.o.o.o.o."},  // 35
             {"NNN", "o.o.o.o.o.o"},  // 36
             {"OOO", ".o.o.o.o.o."},  // 37
             {"PPP", "o.o.o.o.o.o"},  // 38
             {"QQQ", ".o.o.o.o.o."},  // 39
         }},
        // Sound row.
        {0.08f,
         {&BusLights::SoundOne, &BusLights::SoundTwo, &BusLights::SoundThree, &BusLights::SoundFore,
          &BusLights::SoundFive, &BusLights::SoundSix, &BusLights::SoundSeven,
          &BusLights::SoundEight, &BusLights::SoundNine},
         {
             {"BA", ".oooooooo"},  // 1
             {"BB", "o.ooooooo"},  // 2
             {"BC", "oo.oooooo"},  // 3
             {"BD", "ooo.ooooo"},  // 4
             {"BE", "oooo.oooo"},  // 5
             {"BF", "ooooo.ooo"},  // 6
             {"BG", "oooooo.oo"},  // 7
             {"BH", "ooooooo.o"},  // 8
             {"BI", "oooooooo."},  // 9
         }},
    };
    // The enumerator is the index, so the tables have to stand in the order of the Loop values.
    return kLoops[loop];
}

}  // namespace

void BusLights::Describe(ClassInfo<BusLights>& c) {
    // Start shows or hides every lamp of all five groups at once, so these references have to be
    // filled in before it runs.
    c.Field("VipRed", &BusLights::VipRed);
    c.Field("VipBlue", &BusLights::VipBlue);
    c.Field("ShellOne", &BusLights::ShellOne);
    c.Field("ShellTwo", &BusLights::ShellTwo);
    c.Field("ShellThree", &BusLights::ShellThree);
    c.Field("ShellFore", &BusLights::ShellFore);
    c.Field("ShellFive", &BusLights::ShellFive);
    c.Field("ShellSix", &BusLights::ShellSix);
    c.Field("ShellSeven", &BusLights::ShellSeven);
    c.Field("ShellEight", &BusLights::ShellEight);
    c.Field("ShellNine", &BusLights::ShellNine);
    c.Field("ShellTen", &BusLights::ShellTen);
    c.Field("ShellEleven", &BusLights::ShellEleven);
    c.Field("ShellTopOne", &BusLights::ShellTopOne);
    c.Field("ShellTopTwo", &BusLights::ShellTopTwo);
    c.Field("ShellTopThree", &BusLights::ShellTopThree);
    c.Field("ShellTopFore", &BusLights::ShellTopFore);
    c.Field("ShellTopFive", &BusLights::ShellTopFive);
    c.Field("ShellTopSix", &BusLights::ShellTopSix);
    c.Field("ShellTopSeven", &BusLights::ShellTopSeven);
    c.Field("SideOne", &BusLights::SideOne);
    c.Field("SideTwo", &BusLights::SideTwo);
    c.Field("SideThree", &BusLights::SideThree);
    c.Field("SideFore", &BusLights::SideFore);
    c.Field("SideFive", &BusLights::SideFive);
    c.Field("SideSix", &BusLights::SideSix);
    c.Field("SideSeven", &BusLights::SideSeven);
    c.Field("SideEight", &BusLights::SideEight);
    c.Field("SideNine", &BusLights::SideNine);
    c.Field("SideTen", &BusLights::SideTen);
    c.Field("SideEleven", &BusLights::SideEleven);
    c.Field("SoundOne", &BusLights::SoundOne);
    c.Field("SoundTwo", &BusLights::SoundTwo);
    c.Field("SoundThree", &BusLights::SoundThree);
    c.Field("SoundFore", &BusLights::SoundFore);
    c.Field("SoundFive", &BusLights::SoundFive);
    c.Field("SoundSix", &BusLights::SoundSix);
    c.Field("SoundSeven", &BusLights::SoundSeven);
    c.Field("SoundEight", &BusLights::SoundEight);
    c.Field("SoundNine", &BusLights::SoundNine);
    // The step names after this one repeat the op strings of the tables. A step added to a table
    // needs its line here too, under the same string.
    c.Op("LightsOn", &BusLights::LightsOn);
    c.Op("VipOne", &BusLights::VipOne);
    c.Op("VipTwo", &BusLights::VipTwo);
    c.Op("VipThree", &BusLights::VipThree);
    c.Op("VipFore", &BusLights::VipFore);
    c.Op("VipFive", &BusLights::VipFive);
    c.Op("VipSix", &BusLights::VipSix);
    c.Op("VipSeven", &BusLights::VipSeven);
    c.Op("VipEight", &BusLights::VipEight);
    c.Op("VipNine", &BusLights::VipNine);
    c.Op("VipTen", &BusLights::VipTen);
    c.Op("VipEleven", &BusLights::VipEleven);
    c.Op("VipTwelwe", &BusLights::VipTwelwe);
    c.Op("VipThirteen", &BusLights::VipThirteen);
    c.Op("VipForteen", &BusLights::VipForteen);
    c.Op("VipFifteen", &BusLights::VipFifteen);
    c.Op("VipSixteen", &BusLights::VipSixteen);
    c.Op("VipSeventeen", &BusLights::VipSeventeen);
    c.Op("VipEighteen", &BusLights::VipEighteen);
    // These steps are named Sell while the lamp fields they drive are named Shell. Both spellings
    // are in use as registered names, so neither can be changed in one place alone.
    c.Op("SellOne", &BusLights::SellOne);
    c.Op("SellTwo", &BusLights::SellTwo);
    c.Op("SellThree", &BusLights::SellThree);
    c.Op("SellFore", &BusLights::SellFore);
    c.Op("SellFive", &BusLights::SellFive);
    c.Op("SellSix", &BusLights::SellSix);
    c.Op("SellSeven", &BusLights::SellSeven);
    c.Op("SellEight", &BusLights::SellEight);
    c.Op("SellNine", &BusLights::SellNine);
    c.Op("SellTen", &BusLights::SellTen);
    c.Op("SellEleven", &BusLights::SellEleven);
    c.Op("SellTwelwe", &BusLights::SellTwelwe);
    c.Op("SellThirteen", &BusLights::SellThirteen);
    c.Op("SellForteen", &BusLights::SellForteen);
    c.Op("SellFifteen", &BusLights::SellFifteen);
    c.Op("SellSixteen", &BusLights::SellSixteen);
    c.Op("SellSeventeen", &BusLights::SellSeventeen);
    c.Op("SellEighteen", &BusLights::SellEighteen);
    c.Op("SellNineteen", &BusLights::SellNineteen);
    c.Op("SellTwenty", &BusLights::SellTwenty);
    c.Op("SellTwentyOne", &BusLights::SellTwentyOne);
    c.Op("TopOne", &BusLights::TopOne);
    c.Op("TopTwo", &BusLights::TopTwo);
    c.Op("Topthree", &BusLights::Topthree);
    c.Op("TopFore", &BusLights::TopFore);
    c.Op("TopFive", &BusLights::TopFive);
    c.Op("TopSix", &BusLights::TopSix);
    c.Op("TopSeven", &BusLights::TopSeven);
    c.Op("TopEight", &BusLights::TopEight);
    c.Op("TopNine", &BusLights::TopNine);
    c.Op("TopTen", &BusLights::TopTen);
    c.Op("TopEleven", &BusLights::TopEleven);
    c.Op("TopTwelwe", &BusLights::TopTwelwe);
    c.Op("TopThirteen", &BusLights::TopThirteen);
    c.Op("TopForteen", &BusLights::TopForteen);
    // From here the top row's names stop counting: A follows TopForteen as step 15, and K is step
    // 25.
    c.Op("A", &BusLights::A);
    c.Op("B", &BusLights::B);
    c.Op("C", &BusLights::C);
    c.Op("D", &BusLights::D);
    c.Op("E", &BusLights::E);
    c.Op("F", &BusLights::F);
    c.Op("G", &BusLights::G);
    c.Op("H", &BusLights::H);
    c.Op("I", &BusLights::I);
    c.Op("J", &BusLights::J);
    c.Op("K", &BusLights::K);
    // The side row uses AA to AV for steps 1 to 22 and goes on with tripled letters, AAA to QQQ,
    // for steps 23 to 39.
    c.Op("AA", &BusLights::AA);
    c.Op("AB", &BusLights::AB);
    c.Op("AC", &BusLights::AC);
    c.Op("AD", &BusLights::AD);
    c.Op("AE", &BusLights::AE);
    c.Op("AF", &BusLights::AF);
    c.Op("AG", &BusLights::AG);
    c.Op("AH", &BusLights::AH);
    c.Op("AI", &BusLights::AI);
    c.Op("AJ", &BusLights::AJ);
    c.Op("AK", &BusLights::AK);
    c.Op("AL", &BusLights::AL);
    c.Op("AM", &BusLights::AM);
    c.Op("AN", &BusLights::AN);
    c.Op("AO", &BusLights::AO);
    c.Op("AP", &BusLights::AP);
    c.Op("AQ", &BusLights::AQ);
    c.Op("AR", &BusLights::AR);
    c.Op("AS", &BusLights::AS);
    c.Op("AT", &BusLights::AT);
    c.Op("AU", &BusLights::AU);
    c.Op("AV", &BusLights::AV);
    c.Op("AAA", &BusLights::AAA);
    c.Op("BBB", &BusLights::BBB);
    c.Op("CCC", &BusLights::CCC);
    c.Op("DDD", &BusLights::DDD);
    c.Op("EEE", &BusLights::EEE);
    c.Op("FFF", &BusLights::FFF);
    c.Op("GGG", &BusLights::GGG);
    c.Op("HHH", &BusLights::HHH);
    c.Op("III", &BusLights::III);
    c.Op("JJJ", &BusLights::JJJ);
    c.Op("KKK", &BusLights::KKK);
    c.Op("LLL", &BusLights::LLL);
    c.Op("MMM", &BusLights::MMM);
    c.Op("NNN", &BusLights::NNN);
    c.Op("OOO", &BusLights::OOO);
    c.Op("PPP", &BusLights::PPP);
    c.Op("QQQ", &BusLights::QQQ);
    // BA to BI are the sound row's nine steps; BBB, close as it looks, is step 24 of the side row.
    c.Op("BA", &BusLights::BA);
    c.Op("BB", &BusLights::BB);
    c.Op("BC", &BusLights::BC);
    c.Op("BD", &BusLights::BD);
    c.Op("BE", &BusLights::BE);
    c.Op("BF", &BusLights::BF);
    c.Op("BG", &BusLights::BG);
    c.Op("BH", &BusLights::BH);
    c.Op("BI", &BusLights::BI);
}

void BusLights::Start() {
    LightsOn();
}

// Each first picture is drawn at once and leaves one step pending for its loop. Nothing here
// cancels steps that are already pending, so a call while the loops run adds a second chain to
// each, and both chains then set the same lamps.
void BusLights::LightsOn() {
    VipOne();
    SellOne();
    TopOne();
    AA();
    BA();
}

// The loop's position is only the step scheduled next, so every call of a step, timed or not,
// carries one chain on.
void BusLights::RunStep(Loop loop, int step) {
    const LoopTable& t = Table(loop);
    // Precondition: step lies in 1..steps.size(). Step 18 of the flasher reads index 17, its last
    // row.
    const Step& s = t.steps[step - 1];
    // The loop below reads one mark for each lamp, so the two lengths must match. With NDEBUG
    // defined this check is compiled out, and only the table rows themselves keep the rule.
    assert(std::strlen(s.lamps) == t.lamps.size());
    // Every lamp of the group is set, so a picture never depends on the step before it.
    for (std::size_t n = 0; n < t.lamps.size(); ++n)
        (this->*t.lamps[n])->SetActive(s.lamps[n] == 'o');
    // As step counts from 1, step % size is already the index of the step after it. In the
    // flasher, step 1 gives index 1, VipTwo, and step 18 gives 18 % 18 = 0, VipOne, which closes
    // the loop.
    Invoke(t.steps[step % t.steps.size()].op, t.stepTime);
}

// The step methods hold nothing but their loop and number. Each step needs a method of its own
// because RunStep gives Invoke a name and a delay but no argument, so the number has to be fixed
// in the method called.
void BusLights::VipOne() {
    RunStep(kFlasher, 1);
}
void BusLights::VipTwo() {
    RunStep(kFlasher, 2);
}
void BusLights::VipThree() {
    RunStep(kFlasher, 3);
}
void BusLights::VipFore() {
    RunStep(kFlasher, 4);
}
void BusLights::VipFive() {
    RunStep(kFlasher, 5);
}
void BusLights::VipSix() {
    RunStep(kFlasher, 6);
}
// The flashing changes lamps here: steps 1 to 6 flash VipRed three times, steps 7 to 12 VipBlue
// three times, 0.6 s for each.
void BusLights::VipSeven() {
    RunStep(kFlasher, 7);
}
void BusLights::VipEight() {
    RunStep(kFlasher, 8);
}
void BusLights::VipNine() {
    RunStep(kFlasher, 9);
}
void BusLights::VipTen() {
    RunStep(kFlasher, 10);
}
void BusLights::VipEleven() {
    RunStep(kFlasher, 11);
}
void BusLights::VipTwelwe() {
    RunStep(kFlasher, 12);
}
// Steps 13 to 18 flash both lamps together three times. Over the whole loop each lamp is therefore
// lit in 6 of the 18 steps.
void BusLights::VipThirteen() {
    RunStep(kFlasher, 13);
}
void BusLights::VipForteen() {
    RunStep(kFlasher, 14);
}
void BusLights::VipFifteen() {
    RunStep(kFlasher, 15);
}
void BusLights::VipSixteen() {
    RunStep(kFlasher, 16);
}
void BusLights::VipSeventeen() {
    RunStep(kFlasher, 17);
}
// This dark step keeps the last double flash apart from the VipRed flash of step 1, which follows
// 0.1 s later.
void BusLights::VipEighteen() {
    RunStep(kFlasher, 18);
}
// Up to step 11 the step number is also the count of lit lamps, filling from ShellOne. The loop
// starts at one lamp, not at none, so this row has no fully dark step.
void BusLights::SellOne() {
    RunStep(kShellRow, 1);
}
void BusLights::SellTwo() {
    RunStep(kShellRow, 2);
}
void BusLights::SellThree() {
    RunStep(kShellRow, 3);
}
void BusLights::SellFore() {
    RunStep(kShellRow, 4);
}
void BusLights::SellFive() {
    RunStep(kShellRow, 5);
}
void BusLights::SellSix() {
    RunStep(kShellRow, 6);
}
void BusLights::SellSeven() {
    RunStep(kShellRow, 7);
}
void BusLights::SellEight() {
    RunStep(kShellRow, 8);
}
void BusLights::SellNine() {
    RunStep(kShellRow, 9);
}
void BusLights::SellTen() {
    RunStep(kShellRow, 10);
}
// The full row lasts a single step, 0.1 s, between ten lamps at step 10 and ten again at step 12.
void BusLights::SellEleven() {
    RunStep(kShellRow, 11);
}
// From here the row empties from the ShellEleven end. Up to step 18 the lit count is 22 less the
// step: 10 at step 12, 5 at step 17, 4 at step 18.
void BusLights::SellTwelwe() {
    RunStep(kShellRow, 12);
}
void BusLights::SellThirteen() {
    RunStep(kShellRow, 13);
}
void BusLights::SellForteen() {
    RunStep(kShellRow, 14);
}
void BusLights::SellFifteen() {
    RunStep(kShellRow, 15);
}
void BusLights::SellSixteen() {
    RunStep(kShellRow, 16);
}
void BusLights::SellSeventeen() {
    RunStep(kShellRow, 17);
}
void BusLights::SellEighteen() {
    RunStep(kShellRow, 18);
}
// The held picture moves the count back by one step: from here it is 23 less the step, so 4 at
// step 19 and 2 at step 21.
void BusLights::SellNineteen() {
    RunStep(kShellRow, 19);
}
void BusLights::SellTwenty() {
    RunStep(kShellRow, 20);
}
// The loop ends on two lamps because step 1 shows the one-lamp picture next; a one-lamp step here
// would hold that picture twice as long. The 21 steps take 2.1 s.
void BusLights::SellTwentyOne() {
    RunStep(kShellRow, 21);
}
// Lights one more lamp a step from ShellTopOne on, until all seven are lit at step 7.
void BusLights::TopOne() {
    RunStep(kTopRow, 1);
}
void BusLights::TopTwo() {
    RunStep(kTopRow, 2);
}
void BusLights::Topthree() {
    RunStep(kTopRow, 3);
}
void BusLights::TopFore() {
    RunStep(kTopRow, 4);
}
void BusLights::TopFive() {
    RunStep(kTopRow, 5);
}
void BusLights::TopSix() {
    RunStep(kTopRow, 6);
}
void BusLights::TopSeven() {
    RunStep(kTopRow, 7);
}
// Now the lamps go out from the ShellTopOne end, where the shell row empties from its far end. The
// lit count is 14 less the step: 6 at step 8, 1 at step 13.
void BusLights::TopEight() {
    RunStep(kTopRow, 8);
}
void BusLights::TopNine() {
    RunStep(kTopRow, 9);
}
void BusLights::TopTen() {
    RunStep(kTopRow, 10);
}
void BusLights::TopEleven() {
    RunStep(kTopRow, 11);
}
void BusLights::TopTwelwe() {
    RunStep(kTopRow, 12);
}
// The turning point: only ShellTopSeven is left, and the next steps light the row again from that
// end.
void BusLights::TopThirteen() {
    RunStep(kTopRow, 13);
}
// The refill goes back through the earlier pictures. Up to step 19, a step shows what step 26 less
// its own number showed: 14 matches 12, and 19 matches 7. A change to one of these rows needs the
// same change in its partner to keep the motion even.
void BusLights::TopForteen() {
    RunStep(kTopRow, 14);
}
void BusLights::A() {
    RunStep(kTopRow, 15);
}
void BusLights::B() {
    RunStep(kTopRow, 16);
}
void BusLights::C() {
    RunStep(kTopRow, 17);
}
void BusLights::D() {
    RunStep(kTopRow, 18);
}
// The second full row of the loop, twelve steps or 1.2 s after the one at step 7.
void BusLights::E() {
    RunStep(kTopRow, 19);
}
void BusLights::F() {
    RunStep(kTopRow, 20);
}
// From here the lit count is 27 less the step, 6 at step 21 and 2 at step 25, with the lamps going
// out from the ShellTopSeven end.
void BusLights::G() {
    RunStep(kTopRow, 21);
}
void BusLights::H() {
    RunStep(kTopRow, 22);
}
void BusLights::I() {
    RunStep(kTopRow, 23);
}
void BusLights::J() {
    RunStep(kTopRow, 24);
}
// TopOne follows with one lamp, so the row goes on shrinking across the wrap without a jump. The
// 25 steps take 2.5 s.
void BusLights::K() {
    RunStep(kTopRow, 25);
}
// One dark lamp moves along a lit row, one place a step. In steps 1 to 33 it is lamp (step - 1) %
// 11 + 1: step 1 hides SideOne, and step 25 gives 24 % 11 + 1 = 3, SideThree.
void BusLights::AA() {
    RunStep(kSideRow, 1);
}
void BusLights::AB() {
    RunStep(kSideRow, 2);
}
void BusLights::AC() {
    RunStep(kSideRow, 3);
}
void BusLights::AD() {
    RunStep(kSideRow, 4);
}
void BusLights::AE() {
    RunStep(kSideRow, 5);
}
void BusLights::AF() {
    RunStep(kSideRow, 6);
}
void BusLights::AG() {
    RunStep(kSideRow, 7);
}
void BusLights::AH() {
    RunStep(kSideRow, 8);
}
void BusLights::AI() {
    RunStep(kSideRow, 9);
}
void BusLights::AJ() {
    RunStep(kSideRow, 10);
}
void BusLights::AK() {
    RunStep(kSideRow, 11);
}
// The second pass begins with the marks of step 1. A pass has 11 steps, one for each lamp, and
// takes 0.88 s.
void BusLights::AL() {
    RunStep(kSideRow, 12);
}
void BusLights::AM() {
    RunStep(kSideRow, 13);
}
void BusLights::AN() {
    RunStep(kSideRow, 14);
}
void BusLights::AO() {
    RunStep(kSideRow, 15);
}
void BusLights::AP() {
    RunStep(kSideRow, 16);
}
void BusLights::AQ() {
    RunStep(kSideRow, 17);
}
void BusLights::AR() {
    RunStep(kSideRow, 18);
}
void BusLights::AS() {
    RunStep(kSideRow, 19);
}
void BusLights::AT() {
    RunStep(kSideRow, 20);
}
void BusLights::AU() {
    RunStep(kSideRow, 21);
}
void BusLights::AV() {
    RunStep(kSideRow, 22);
}
// The third pass: the naming changes here but the motion does not, and SideOne is dark again as in
// steps 1 and 12.
void BusLights::AAA() {
    RunStep(kSideRow, 23);
}
void BusLights::BBB() {
    RunStep(kSideRow, 24);
}
void BusLights::CCC() {
    RunStep(kSideRow, 25);
}
void BusLights::DDD() {
    RunStep(kSideRow, 26);
}
void BusLights::EEE() {
    RunStep(kSideRow, 27);
}
void BusLights::FFF() {
    RunStep(kSideRow, 28);
}
void BusLights::GGG() {
    RunStep(kSideRow, 29);
}
void BusLights::HHH() {
    RunStep(kSideRow, 30);
}
void BusLights::III() {
    RunStep(kSideRow, 31);
}
void BusLights::JJJ() {
    RunStep(kSideRow, 32);
}
// SideEleven is dark for the third time. When this step ends, the three passes have taken 33 steps
// of 0.08 s, 2.64 s.
void BusLights::KKK() {
    RunStep(kSideRow, 33);
}
// The moving gap gives way to an alternation: steps 34, 36 and 38 light the six odd-numbered
// lamps, steps 35, 37 and 39 the five even-numbered ones.
void BusLights::LLL() {
    RunStep(kSideRow, 34);
}
void BusLights::MMM() {
    RunStep(kSideRow, 35);
}
void BusLights::NNN() {
    RunStep(kSideRow, 36);
}
void BusLights::OOO() {
    RunStep(kSideRow, 37);
}
void BusLights::PPP() {
    RunStep(kSideRow, 38);
}
// The alternation ends after six steps, 0.48 s. 39 % 39 = 0 then leads back to AA, where SideOne
// alone is dark.
void BusLights::QQQ() {
    RunStep(kSideRow, 39);
}
// One dark lamp runs along the nine, its number equal to the step. This is the shortest loop, 9
// steps of 0.08 s or 0.72 s, so it comes round more than four times during one side-row loop.
void BusLights::BA() {
    RunStep(kSoundRow, 1);
}
void BusLights::BB() {
    RunStep(kSoundRow, 2);
}
void BusLights::BC() {
    RunStep(kSoundRow, 3);
}
void BusLights::BD() {
    RunStep(kSoundRow, 4);
}
void BusLights::BE() {
    RunStep(kSoundRow, 5);
}
void BusLights::BF() {
    RunStep(kSoundRow, 6);
}
void BusLights::BG() {
    RunStep(kSoundRow, 7);
}
void BusLights::BH() {
    RunStep(kSoundRow, 8);
}
// 9 % 9 = 0 leads back to BA, so the gap jumps from SoundNine to SoundOne; this row has no way
// back and no alternation.
void BusLights::BI() {
    RunStep(kSoundRow, 9);
}

}  // namespace game
