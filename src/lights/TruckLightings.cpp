/*
 * Runs two independent loops, a red and blue flasher and an eight-lamp row, from tables of
 * pattern, next step and delay. Start enters both, and each step method passes its row number to
 * Flasher or TopRow, which hand the lamps and the row to RunStep. The row's text names the method
 * to call next, so the table and not the method order decides the path. With 18 and 29 steps of
 * 0.1 s, the rounds last 1.8 s and 2.9 s, and the two loops share no lamps.
 */
#include "lights/TruckLightings.h"

#include "lights/VehicleLampSteps.h"

namespace game {

using vehiclelamps::LampStep;

namespace {
// VipRed, VipBlue.
const LampStep kFlasher[] = {
    {"10", "VipTwo", 0.1f},        // VipOne
    {"00", "VipThree", 0.1f},      // VipTwo
    {"10", "VipFore", 0.1f},       // VipThree
    {"00", "VipFive", 0.1f},       // VipFore
    {"10", "VipSix", 0.1f},        // VipFive
    {"00", "VipSeven", 0.1f},      // VipSix
    {"01", "VipEight", 0.1f},      // VipSeven
    {"00", "VipNine", 0.1f},       // VipEight
    {"01", "VipTen", 0.1f},        // VipNine
    {"00", "VipEleven", 0.1f},     // VipTen
    {"01", "VipTwelwe", 0.1f},     // VipEleven
    {"00", "VipThirteen", 0.1f},   // VipTwelwe
    {"11", "VipForteen", 0.1f},    // VipThirteen
    {"00", "VipFifteen", 0.1f},    // VipForteen
    {"11", "VipSixteen", 0.1f},    // VipFifteen
    {"00", "VipSeventeen", 0.1f},  // VipSixteen
    {"11", "VipEighteen", 0.1f},   // VipSeventeen
    {"00", "VipOne", 0.1f},        // VipEighteen
};

// ShellTopOne to ShellTopEight.
const LampStep kTopRow[] = {
    {"10000000", "TopTwo", 0.1f},       // TopOne
    {"11000000", "Topthree", 0.1f},     // TopTwo
    {"11100000", "TopFore", 0.1f},      // Topthree
    {"11110000", "TopFive", 0.1f},      // TopFore
    {"11111000", "TopSix", 0.1f},       // TopFive
    {"11111100", "TopSeven", 0.1f},     // TopSix
    {"11111110", "TopMMM", 0.1f},       // TopSeven
    {"11111111", "TopEight", 0.1f},     // TopMMM
    {"01111111", "TopNine", 0.1f},      // TopEight
    {"00111111", "TopTen", 0.1f},       // TopNine
    {"00011111", "TopEleven", 0.1f},    // TopTen
    {"00001111", "TopTwelwe", 0.1f},    // TopEleven
    {"00000111", "TopThirteen", 0.1f},  // TopTwelwe
    {"00000011", "TopNNN", 0.1f},       // TopThirteen
    {"00000001", "TopFFF", 0.1f},       // TopNNN
    {"00000001", "TopForteen", 0.1f},   // TopFFF: the last lamp alone a second step
    {"00000111", "A", 0.1f},            // TopForteen
    {"00001111", "B", 0.1f},            // A
    {"00011111", "C", 0.1f},            // B
    {"00111111", "D", 0.1f},            // C
    {"01111111", "E", 0.1f},            // D
    {"11111111", "PP", 0.1f},           // E
    {"11111110", "F", 0.1f},            // PP
    {"11111100", "G", 0.1f},            // F
    {"11111100", "H", 0.1f},            // G: six lamps a second step
    {"11111000", "I", 0.1f},            // H
    {"11110000", "J", 0.1f},            // I
    {"11100000", "K", 0.1f},            // J
    {"11000000", "TopOne", 0.1f},       // K
};
}  // namespace

// Registers the lamps as fields and the steps as operations; a step left out here could not be
// reached by its timed call.
void TruckLightings::Describe(ClassInfo<TruckLightings>& c) {
    c.Field("VipRed", &TruckLightings::VipRed);
    c.Field("VipBlue", &TruckLightings::VipBlue);
    c.Field("ShellTopOne", &TruckLightings::ShellTopOne);
    c.Field("ShellTopTwo", &TruckLightings::ShellTopTwo);
    c.Field("ShellTopThree", &TruckLightings::ShellTopThree);
    c.Field("ShellTopFore", &TruckLightings::ShellTopFore);
    c.Field("ShellTopFive", &TruckLightings::ShellTopFive);
    c.Field("ShellTopSix", &TruckLightings::ShellTopSix);
    c.Field("ShellTopSeven", &TruckLightings::ShellTopSeven);
    c.Field("ShellTopEight", &TruckLightings::ShellTopEight);
    // These names must match the next-step texts in kFlasher letter for letter, VipTwelwe and
    // VipForteen included.
    c.Op("VipOne", &TruckLightings::VipOne);
    c.Op("VipTwo", &TruckLightings::VipTwo);
    c.Op("VipThree", &TruckLightings::VipThree);
    c.Op("VipFore", &TruckLightings::VipFore);
    c.Op("VipFive", &TruckLightings::VipFive);
    c.Op("VipSix", &TruckLightings::VipSix);
    c.Op("VipSeven", &TruckLightings::VipSeven);
    c.Op("VipEight", &TruckLightings::VipEight);
    c.Op("VipNine", &TruckLightings::VipNine);
    c.Op("VipTen", &TruckLightings::VipTen);
    c.Op("VipEleven", &TruckLightings::VipEleven);
    c.Op("VipTwelwe", &TruckLightings::VipTwelwe);
    c.Op("VipThirteen", &TruckLightings::VipThirteen);
    c.Op("VipForteen", &TruckLightings::VipForteen);
    c.Op("VipFifteen", &TruckLightings::VipFifteen);
    c.Op("VipSixteen", &TruckLightings::VipSixteen);
    c.Op("VipSeventeen", &TruckLightings::VipSeventeen);
    c.Op("VipEighteen", &TruckLightings::VipEighteen);
    // Names for the kTopRow chain, listed in playing order. Topthree has a small t in the table
    // too, so both must change together.
    c.Op("TopOne", &TruckLightings::TopOne);
    c.Op("TopTwo", &TruckLightings::TopTwo);
    c.Op("Topthree", &TruckLightings::Topthree);
    c.Op("TopFore", &TruckLightings::TopFore);
    c.Op("TopFive", &TruckLightings::TopFive);
    c.Op("TopSix", &TruckLightings::TopSix);
    c.Op("TopSeven", &TruckLightings::TopSeven);
    c.Op("TopMMM", &TruckLightings::TopMMM);
    c.Op("TopEight", &TruckLightings::TopEight);
    c.Op("TopNine", &TruckLightings::TopNine);
    c.Op("TopTen", &TruckLightings::TopTen);
    c.Op("TopEleven", &TruckLightings::TopEleven);
    c.Op("TopTwelwe", &TruckLightings::TopTwelwe);
    c.Op("TopThirteen", &TruckLightings::TopThirteen);
    c.Op("TopNNN", &TruckLightings::TopNNN);
    c.Op("TopFFF", &TruckLightings::TopFFF);
    c.Op("TopForteen", &TruckLightings::TopForteen);
    c.Op("A", &TruckLightings::A);
    c.Op("B", &TruckLightings::B);
    c.Op("C", &TruckLightings::C);
    c.Op("D", &TruckLightings::D);
    c.Op("E", &TruckLightings::E);
    c.Op("PP", &TruckLightings::PP);
    c.Op("F", &TruckLightings::F);
    c.Op("G", &TruckLightings::G);
    c.Op("H", &TruckLightings::H);
    c.Op("I", &TruckLightings::I);
    c.Op("J", &TruckLightings::J);
    c.Op("K", &TruckLightings::K);
}

// One call per loop is enough, because the last row of each table names its first step. Calling
// either step again would add another chain on the same lamps.
void TruckLightings::Start() {
    VipOne();
    TopOne();
}

// Takes a row from 0 to 17. The first digit is VipRed and the second VipBlue, so "10" shows red
// alone and "01" blue alone. Even rows light something and odd rows are dark, which separates the
// flashes.
void TruckLightings::Flasher(int step) {
    vehiclelamps::RunStep(*this, {&VipRed, &VipBlue}, kFlasher[step]);
}

// Takes a row from 0 to 28, unchecked. The lamps stand in the order of the eight digits, so a
// pattern of another length or a reordered list would no longer match the row.
void TruckLightings::TopRow(int step) {
    vehiclelamps::RunStep(*this,
                          {&ShellTopOne, &ShellTopTwo, &ShellTopThree, &ShellTopFore, &ShellTopFive,
                           &ShellTopSix, &ShellTopSeven, &ShellTopEight},
                          kTopRow[step]);
}

// First of three red flashes; with the dark steps between them they fill rows 0 to 5, or 0.6 s.
void TruckLightings::VipOne() {
    Flasher(0);
}
void TruckLightings::VipTwo() {
    Flasher(1);
}
void TruckLightings::VipThree() {
    Flasher(2);
}
void TruckLightings::VipFore() {
    Flasher(3);
}
void TruckLightings::VipFive() {
    Flasher(4);
}
void TruckLightings::VipSix() {
    Flasher(5);
}
// Blue takes over from red here, for rows 6 to 11.
void TruckLightings::VipSeven() {
    Flasher(6);
}
void TruckLightings::VipEight() {
    Flasher(7);
}
void TruckLightings::VipNine() {
    Flasher(8);
}
void TruckLightings::VipTen() {
    Flasher(9);
}
void TruckLightings::VipEleven() {
    Flasher(10);
}
void TruckLightings::VipTwelwe() {
    Flasher(11);
}
// Both lamps flash together from here, for rows 12 to 17.
void TruckLightings::VipThirteen() {
    Flasher(12);
}
void TruckLightings::VipForteen() {
    Flasher(13);
}
void TruckLightings::VipFifteen() {
    Flasher(14);
}
void TruckLightings::VipSixteen() {
    Flasher(15);
}
void TruckLightings::VipSeventeen() {
    Flasher(16);
}
// Dark step that closes the round and leads back to VipOne.
void TruckLightings::VipEighteen() {
    Flasher(17);
}

// Start of the growing run: up to TopMMM the row number plus one is the number of lit lamps,
// counted from ShellTopOne.
void TruckLightings::TopOne() {
    TopRow(0);
}
void TruckLightings::TopTwo() {
    TopRow(1);
}
void TruckLightings::Topthree() {
    TopRow(2);
}
void TruckLightings::TopFore() {
    TopRow(3);
}
void TruckLightings::TopFive() {
    TopRow(4);
}
void TruckLightings::TopSix() {
    TopRow(5);
}
void TruckLightings::TopSeven() {
    TopRow(6);
}
// The whole row is lit. This step sits between TopSeven and TopEight, so from TopEight to
// TopThirteen the number in the name equals the row instead of being one above it.
void TruckLightings::TopMMM() {
    TopRow(7);
}
// The run now shrinks from the front: TopEight hides ShellTopOne, and each step up to TopNNN hides
// one lamp more.
void TruckLightings::TopEight() {
    TopRow(8);
}
void TruckLightings::TopNine() {
    TopRow(9);
}
void TruckLightings::TopTen() {
    TopRow(10);
}
void TruckLightings::TopEleven() {
    TopRow(11);
}
void TruckLightings::TopTwelwe() {
    TopRow(12);
}
void TruckLightings::TopThirteen() {
    TopRow(13);
}
void TruckLightings::TopNNN() {
    TopRow(14);
}
// Same picture as TopNNN, so ShellTopEight stays lit alone for 0.2 s before the run grows again.
void TruckLightings::TopFFF() {
    TopRow(15);
}
// Grows from one lit lamp to three in a single step; after it, one lamp is added per step until E.
void TruckLightings::TopForteen() {
    TopRow(16);
}
void TruckLightings::A() {
    TopRow(17);
}
void TruckLightings::B() {
    TopRow(18);
}
void TruckLightings::C() {
    TopRow(19);
}
void TruckLightings::D() {
    TopRow(20);
}
// The whole row is lit for the second time, after which PP starts taking lamps away from the far
// end.
void TruckLightings::E() {
    TopRow(21);
}
// Comes between E and F in the chain, so F is row 23 and the letters after it are also one row
// further on than the alphabet suggests.
void TruckLightings::PP() {
    TopRow(22);
}
void TruckLightings::F() {
    TopRow(23);
}
// Repeats F's six lamps, which holds that picture for 0.2 s.
void TruckLightings::G() {
    TopRow(24);
}
void TruckLightings::H() {
    TopRow(25);
}
void TruckLightings::I() {
    TopRow(26);
}
void TruckLightings::J() {
    TopRow(27);
}
// Two lamps are left; TopOne follows with one, so the shrinking run passes straight into the next
// round.
void TruckLightings::K() {
    TopRow(28);
}

}  // namespace game
