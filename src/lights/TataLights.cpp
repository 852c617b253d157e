/*
 * Runs three independent lamp loops, each from its own table of pattern, next step and delay.
 * Start enters each loop once; from then on a step method picks its row by number, and the row's
 * text names the method to be called after the delay. The last row of each table names the first
 * step, which closes the loop. The loops share no lamps and no state, and their rounds last 1 s,
 * 1.9 s and 2 s, so they drift against each other.
 */
#include "lights/TataLights.h"

#include "lights/VehicleLampSteps.h"

namespace game {

using vehiclelamps::LampStep;

namespace {
// AutoLights.
const LampStep kBlink[] = {
    {"1", "AF", 0.5f},  // AN
    {"0", "AN", 0.5f},  // AF
};

// FLone to FLfive.
const LampStep kFiveRow[] = {
    {"10000", "Ftwo", 0.1f},        // Fone
    {"11000", "Fthree", 0.1f},      // Ftwo
    {"11100", "Ffore", 0.1f},       // Fthree
    {"01110", "Ffive", 0.1f},       // Ffore
    {"00111", "Fsix", 0.1f},        // Ffive
    {"00011", "Fseven", 0.1f},      // Fsix
    {"00001", "Feight", 0.1f},      // Fseven
    {"00011", "Fnine", 0.1f},       // Feight
    {"00111", "Ften", 0.1f},        // Fnine
    {"01110", "Feleven", 0.1f},     // Ften
    {"11100", "Ftwelwe", 0.1f},     // Feleven
    {"11000", "Fthirteen", 0.1f},   // Ftwelwe
    {"10000", "Fforeteen", 0.1f},   // Fthirteen
    {"11111", "Ffifteen", 0.1f},    // Fforeteen
    {"00000", "Fsixteen", 0.1f},    // Ffifteen
    {"11111", "Fseventeen", 0.1f},  // Fsixteen
    {"00000", "Feighteen", 0.1f},   // Fseventeen
    {"11111", "Fnineteen", 0.1f},   // Feighteen
    {"00000", "Fone", 0.1f},        // Fnineteen
};

// SLone to SLten.
const LampStep kTenRow[] = {
    {"1000000000", "Stwo", 0.2f},    // Sone
    {"0100000000", "Sthree", 0.2f},  // Stwo
    {"0010000000", "Sfore", 0.2f},   // Sthree
    {"0001000000", "Sfive", 0.2f},   // Sfore
    {"0000100000", "Ssix", 0.2f},    // Sfive
    {"0000010000", "Sseven", 0.2f},  // Ssix
    {"0000001000", "Seight", 0.2f},  // Sseven
    {"0000000100", "Snine", 0.2f},   // Seight
    {"0000000010", "Sten", 0.2f},    // Snine
    {"0000000001", "Sone", 0.2f},    // Sten
};
}  // namespace

// Fields are registered under the names of the lamp members, and steps under the names that the
// tables use to call them.
void TataLights::Describe(ClassInfo<TataLights>& c) {
    c.Field("AutoLights", &TataLights::AutoLights);
    c.Field("FLone", &TataLights::FLone);
    c.Field("FLtwo", &TataLights::FLtwo);
    c.Field("FLthree", &TataLights::FLthree);
    c.Field("FLfore", &TataLights::FLfore);
    c.Field("FLfive", &TataLights::FLfive);
    c.Field("SLone", &TataLights::SLone);
    c.Field("SLtwo", &TataLights::SLtwo);
    c.Field("SLthree", &TataLights::SLthree);
    c.Field("SLfore", &TataLights::SLfore);
    c.Field("SLfive", &TataLights::SLfive);
    c.Field("SLsix", &TataLights::SLsix);
    c.Field("SLseven", &TataLights::SLseven);
    c.Field("SLeight", &TataLights::SLeight);
    c.Field("SLnine", &TataLights::SLnine);
    c.Field("SLten", &TataLights::SLten);
    // A step's registered name has to equal the next-step text in its table, odd spellings such as
    // Ftwelwe and Fforeteen included, because the timed call looks the method up by that name.
    c.Op("AN", &TataLights::AN);
    c.Op("AF", &TataLights::AF);
    c.Op("Fone", &TataLights::Fone);
    c.Op("Ftwo", &TataLights::Ftwo);
    c.Op("Fthree", &TataLights::Fthree);
    c.Op("Ffore", &TataLights::Ffore);
    c.Op("Ffive", &TataLights::Ffive);
    c.Op("Fsix", &TataLights::Fsix);
    c.Op("Fseven", &TataLights::Fseven);
    c.Op("Feight", &TataLights::Feight);
    c.Op("Fnine", &TataLights::Fnine);
    c.Op("Ften", &TataLights::Ften);
    c.Op("Feleven", &TataLights::Feleven);
    c.Op("Ftwelwe", &TataLights::Ftwelwe);
    c.Op("Fthirteen", &TataLights::Fthirteen);
    c.Op("Fforeteen", &TataLights::Fforeteen);
    c.Op("Ffifteen", &TataLights::Ffifteen);
    c.Op("Fsixteen", &TataLights::Fsixteen);
    c.Op("Fseventeen", &TataLights::Fseventeen);
    c.Op("Feighteen", &TataLights::Feighteen);
    c.Op("Fnineteen", &TataLights::Fnineteen);
    c.Op("Sone", &TataLights::Sone);
    c.Op("Stwo", &TataLights::Stwo);
    c.Op("Sthree", &TataLights::Sthree);
    c.Op("Sfore", &TataLights::Sfore);
    c.Op("Sfive", &TataLights::Sfive);
    c.Op("Ssix", &TataLights::Ssix);
    c.Op("Sseven", &TataLights::Sseven);
    c.Op("Seight", &TataLights::Seight);
    c.Op("Snine", &TataLights::Snine);
    c.Op("Sten", &TataLights::Sten);
}

// Starts one chain per loop. A further call to a first step would add a second chain beside the
// running one, since nothing here cancels a pending call.
void TataLights::Start() {
    AN();
    Fone();
    Sone();
}

// Row 0 shows the object and row 1 hides it; each names the other.
void TataLights::Blink(int step) {
    vehiclelamps::RunStep(*this, {&AutoLights}, kBlink[step]);
}

// Takes a row from 0 to 18. The lamps are listed in the order of the pattern's digits, so in
// Ffore's "01110" FLtwo, FLthree and FLfore are lit.
void TataLights::FiveRow(int step) {
    vehiclelamps::RunStep(*this, {&FLone, &FLtwo, &FLthree, &FLfore, &FLfive}, kFiveRow[step]);
}

// Takes a row from 0 to 9. A pattern has ten digits for the ten lamps, and the single 1 stands at
// the position equal to the row: row 3 lights SLfore.
void TataLights::TenRow(int step) {
    vehiclelamps::RunStep(
        *this,
        {&SLone, &SLtwo, &SLthree, &SLfore, &SLfive, &SLsix, &SLseven, &SLeight, &SLnine, &SLten},
        kTenRow[step]);
}

void TataLights::AN() {
    Blink(0);
}
void TataLights::AF() {
    Blink(1);
}

// The number in the name is one more than the row, here and in the rest of this loop. A new step
// in the middle would shift the rows after it, and their methods' numbers with them.
void TataLights::Fone() {
    FiveRow(0);
}
void TataLights::Ftwo() {
    FiveRow(1);
}
void TataLights::Fthree() {
    FiveRow(2);
}
void TataLights::Ffore() {
    FiveRow(3);
}
void TataLights::Ffive() {
    FiveRow(4);
}
void TataLights::Fsix() {
    FiveRow(5);
}
// Turning point of the walk: only FLfive is lit, and the six steps after it repeat the six before
// it in reverse.
void TataLights::Fseven() {
    FiveRow(6);
}
void TataLights::Feight() {
    FiveRow(7);
}
void TataLights::Fnine() {
    FiveRow(8);
}
void TataLights::Ften() {
    FiveRow(9);
}
void TataLights::Feleven() {
    FiveRow(10);
}
void TataLights::Ftwelwe() {
    FiveRow(11);
}
void TataLights::Fthirteen() {
    FiveRow(12);
}
// The walk is over; from here even rows hide the whole row and odd rows show it, up to Fnineteen,
// giving three flashes in 0.6 s.
void TataLights::Fforeteen() {
    FiveRow(13);
}
void TataLights::Ffifteen() {
    FiveRow(14);
}
void TataLights::Fsixteen() {
    FiveRow(15);
}
void TataLights::Fseventeen() {
    FiveRow(16);
}
void TataLights::Feighteen() {
    FiveRow(17);
}
// Dark step that leads back to Fone, so the last flash is followed by 0.1 s of darkness before the
// walk restarts.
void TataLights::Fnineteen() {
    FiveRow(18);
}

void TataLights::Sone() {
    TenRow(0);
}
void TataLights::Stwo() {
    TenRow(1);
}
void TataLights::Sthree() {
    TenRow(2);
}
void TataLights::Sfore() {
    TenRow(3);
}
void TataLights::Sfive() {
    TenRow(4);
}
void TataLights::Ssix() {
    TenRow(5);
}
void TataLights::Sseven() {
    TenRow(6);
}
void TataLights::Seight() {
    TenRow(7);
}
void TataLights::Snine() {
    TenRow(8);
}
// Lights the last lamp and then names Sone, so the lit lamp jumps back to the start of the row
// instead of walking back.
void TataLights::Sten() {
    TenRow(9);
}

}  // namespace game
