/*
 * Customises the truck with a livery and five part categories, all backed by preferences.
 * ReadStore copies the stored values into memory, and PutOn reads them, paints the livery if it is
 * applied and puts on each category's choice. A category button sets ArrowType, and the arrows
 * then step the choice of that category through the shared helpers. Update repeats ReadStore every
 * frame, so the store is what counts: a value changed only in memory is soon overwritten.
 */
#include "garage/TruckCustom.h"

#include "garage/CustomiserParts.h"
#include "garage/LiveryPick.h"

namespace game {
namespace {

using Part = Category<TruckCustom>;

// Only 1 leads to painting in PutOn. Reset stores 2, which simply fails that test.
constexpr int kApplied = 1, kReset = 2;
// One-based positions in kCategories, so a number and its row must move together: kRoofLights is 3
// and its row is at index 2. The wheel row holds fourteen groups of four objects, while each of
// the other rows holds a single group of two or three.
constexpr int kWheelCups = 1, kBumper = 2, kRoofLights = 3, kSunCap = 4, kShell = 5;

// By arrow target 1..5.
const Part kCategories[] = {
    {&TruckCustom::TWheel,
     "TWheelS",
     {{&TruckCustom::OneCupOne, &TruckCustom::OneCupTwo, &TruckCustom::OneCupThree,
       &TruckCustom::OneCupFore},
      {&TruckCustom::TwoCupOne, &TruckCustom::TwoCupTwo, &TruckCustom::TwoCupThree,
       &TruckCustom::TwoCupFore},
      {&TruckCustom::ThreeCupOne, &TruckCustom::ThreeCupTwo, &TruckCustom::ThreeCupThree,
       &TruckCustom::ThreeCupFore},
      {&TruckCustom::ForeCupOne, &TruckCustom::ForeCupTwo, &TruckCustom::ForeCupThree,
       &TruckCustom::ForeCupFore},
      {&TruckCustom::FiveCupOne, &TruckCustom::FiveCupTwo, &TruckCustom::FiveCupThree,
       &TruckCustom::FiveCupFore},
      {&TruckCustom::SixCupOne, &TruckCustom::SixCupTwo, &TruckCustom::SixCupThree,
       &TruckCustom::SixCupFore},
      {&TruckCustom::SevenCupOne, &TruckCustom::SevenCupTwo, &TruckCustom::SevenCupThree,
       &TruckCustom::SevenCupFore},
      {&TruckCustom::EightCupOne, &TruckCustom::EightCupTwo, &TruckCustom::EightCupThree,
       &TruckCustom::EightCupFore},
      {&TruckCustom::NineCupOne, &TruckCustom::NineCupTwo, &TruckCustom::NineCupThree,
       &TruckCustom::NineCupFore},
      {&TruckCustom::TenCupOne, &TruckCustom::TenCupTwo, &TruckCustom::TenCupThree,
       &TruckCustom::TenCupFore},
      {&TruckCustom::ElevenCupOne, &TruckCustom::ElevenCupTwo, &TruckCustom::ElevenCupThree,
       &TruckCustom::ElevenCupFore},
      {&TruckCustom::TwelweCupOne, &TruckCustom::TwelweCupTwo, &TruckCustom::TwelweCupThree,
       &TruckCustom::TwelweCupFore},
      {&TruckCustom::ThirteenCupOne, &TruckCustom::ThirteenCupTwo, &TruckCustom::ThirteenCupThree,
       &TruckCustom::ThirteenCupFore},
      {&TruckCustom::FoerteenCupOne, &TruckCustom::FoerteenCupTwo, &TruckCustom::FoerteenCupThree,
       &TruckCustom::FoerteenCupFore}}},
    {&TruckCustom::Tbamper, "Tbampers", {{&TruckCustom::BamperOne, &TruckCustom::BamperTwo}}},
    {&TruckCustom::Trofflights,
     "TrofflightsS",
     {{&TruckCustom::HeadOne, &TruckCustom::HeadTwo, &TruckCustom::HeadThree}}},
    {&TruckCustom::Tsuncap,
     "TsuncapS",
     {{&TruckCustom::CapOne, &TruckCustom::CapTwo, &TruckCustom::CapThree}}},
    {&TruckCustom::Tshell, "TshellS", {{&TruckCustom::ShellOne, &TruckCustom::ShellTwo}}},
};
// Taken from the table itself, so the range check in Arrow follows when a row is added or removed.
// At present it is 5.
constexpr int kCategoryCount = sizeof kCategories / sizeof kCategories[0];

// The order the scene start puts them on in.
const int kStartOrder[] = {kBumper, kWheelCups, kRoofLights, kSunCap, kShell};

// The parts from the category table are not in this list, so a livery covers these four renderers
// only.
const RendererRef TruckCustom::*const kLivery[] = {&TruckCustom::Body, &TruckCustom::Glass,
                                                   &TruckCustom::Trailer, &TruckCustom::carpet};

}  // namespace

// The names repeat the members' spelling, including the lower-case carpet and forms such as
// TwelweCupOne. The preference keys in kCategories are separate strings, so changing a name here
// does not touch saved choices.
void TruckCustom::Describe(ClassInfo<TruckCustom>& c) {
    c.Field("LinkPath", &TruckCustom::LinkPath)
        .Field("BamperOne", &TruckCustom::BamperOne)
        .Field("BamperTwo", &TruckCustom::BamperTwo)
        .Field("CapOne", &TruckCustom::CapOne)
        .Field("CapTwo", &TruckCustom::CapTwo)
        .Field("CapThree", &TruckCustom::CapThree)
        .Field("HeadOne", &TruckCustom::HeadOne)
        .Field("HeadTwo", &TruckCustom::HeadTwo)
        .Field("HeadThree", &TruckCustom::HeadThree)
        .Field("ShellOne", &TruckCustom::ShellOne)
        .Field("ShellTwo", &TruckCustom::ShellTwo)
        .Field("OneCupOne", &TruckCustom::OneCupOne)
        .Field("OneCupTwo", &TruckCustom::OneCupTwo)
        .Field("OneCupThree", &TruckCustom::OneCupThree)
        .Field("OneCupFore", &TruckCustom::OneCupFore)
        .Field("TwoCupOne", &TruckCustom::TwoCupOne)
        .Field("TwoCupTwo", &TruckCustom::TwoCupTwo)
        .Field("TwoCupThree", &TruckCustom::TwoCupThree)
        .Field("TwoCupFore", &TruckCustom::TwoCupFore)
        .Field("ThreeCupOne", &TruckCustom::ThreeCupOne)
        .Field("ThreeCupTwo", &TruckCustom::ThreeCupTwo)
        .Field("ThreeCupThree", &TruckCustom::ThreeCupThree)
        .Field("ThreeCupFore", &TruckCustom::ThreeCupFore)
        .Field("ForeCupOne", &TruckCustom::ForeCupOne)
        .Field("ForeCupTwo", &TruckCustom::ForeCupTwo)
        .Field("ForeCupThree", &TruckCustom::ForeCupThree)
        .Field("ForeCupFore", &TruckCustom::ForeCupFore)
        .Field("FiveCupOne", &TruckCustom::FiveCupOne)
        .Field("FiveCupTwo", &TruckCustom::FiveCupTwo)
        .Field("FiveCupThree", &TruckCustom::FiveCupThree)
        .Field("FiveCupFore", &TruckCustom::FiveCupFore)
        .Field("SixCupOne", &TruckCustom::SixCupOne)
        .Field("SixCupTwo", &TruckCustom::SixCupTwo)
        .Field("SixCupThree", &TruckCustom::SixCupThree)
        .Field("SixCupFore", &TruckCustom::SixCupFore)
        .Field("SevenCupOne", &TruckCustom::SevenCupOne)
        .Field("SevenCupTwo", &TruckCustom::SevenCupTwo)
        .Field("SevenCupThree", &TruckCustom::SevenCupThree)
        .Field("SevenCupFore", &TruckCustom::SevenCupFore)
        .Field("EightCupOne", &TruckCustom::EightCupOne)
        .Field("EightCupTwo", &TruckCustom::EightCupTwo)
        .Field("EightCupThree", &TruckCustom::EightCupThree)
        .Field("EightCupFore", &TruckCustom::EightCupFore)
        .Field("NineCupOne", &TruckCustom::NineCupOne)
        .Field("NineCupTwo", &TruckCustom::NineCupTwo)
        .Field("NineCupThree", &TruckCustom::NineCupThree)
        .Field("NineCupFore", &TruckCustom::NineCupFore)
        .Field("TenCupOne", &TruckCustom::TenCupOne)
        .Field("TenCupTwo", &TruckCustom::TenCupTwo)
        .Field("TenCupThree", &TruckCustom::TenCupThree)
        .Field("TenCupFore", &TruckCustom::TenCupFore)
        .Field("ElevenCupOne", &TruckCustom::ElevenCupOne)
        .Field("ElevenCupTwo", &TruckCustom::ElevenCupTwo)
        .Field("ElevenCupThree", &TruckCustom::ElevenCupThree)
        .Field("ElevenCupFore", &TruckCustom::ElevenCupFore)
        .Field("TwelweCupOne", &TruckCustom::TwelweCupOne)
        .Field("TwelweCupTwo", &TruckCustom::TwelweCupTwo)
        .Field("TwelweCupThree", &TruckCustom::TwelweCupThree)
        .Field("TwelweCupFore", &TruckCustom::TwelweCupFore)
        .Field("ThirteenCupOne", &TruckCustom::ThirteenCupOne)
        .Field("ThirteenCupTwo", &TruckCustom::ThirteenCupTwo)
        .Field("ThirteenCupThree", &TruckCustom::ThirteenCupThree)
        .Field("ThirteenCupFore", &TruckCustom::ThirteenCupFore)
        .Field("FoerteenCupOne", &TruckCustom::FoerteenCupOne)
        .Field("FoerteenCupTwo", &TruckCustom::FoerteenCupTwo)
        .Field("FoerteenCupThree", &TruckCustom::FoerteenCupThree)
        .Field("FoerteenCupFore", &TruckCustom::FoerteenCupFore)
        .Field("Body", &TruckCustom::Body)
        .Field("Glass", &TruckCustom::Glass)
        .Field("Trailer", &TruckCustom::Trailer)
        .Field("carpet", &TruckCustom::carpet);
    // The two arrows are shared by all categories; the five category buttons decide what they act
    // on.
    c.Op("Wheels", &TruckCustom::Wheels)
        .Op("Bampers", &TruckCustom::Bampers)
        .Op("RoofLights", &TruckCustom::RoofLights)
        .Op("SunCaps", &TruckCustom::SunCaps)
        .Op("Shells", &TruckCustom::Shells)
        .Op("RightArrow", &TruckCustom::RightArrow)
        .Op("LeftArrow", &TruckCustom::LeftArrow)
        .Op("PickImage", &TruckCustom::PickImage)
        .Op("Apply", &TruckCustom::Apply)
        .Op("Reset", &TruckCustom::Reset);
}

// Covers the livery switch, the five choices and the picture path. ArrowType is not read here, so
// the selected category survives the call that Update makes each frame.
void TruckCustom::ReadStore() {
    Skin = Prefs().GetInt("TruckSkin");
    // Each choice is reached through a plain pointer in the table, with no truck object needed, so
    // the table ties every key to one variable.
    for (const Part& p : kCategories) *p.choice = Prefs().GetInt(p.key);
    LinkPath = Prefs().GetString("TruckPath");
}

void TruckCustom::Start() {
    PutOn();
}

// Refreshes values only: nothing is painted or switched here, so a change in the store becomes
// visible on the truck when PutOn next runs.
void TruckCustom::Update() {
    ReadStore();
}

// Used at scene start and after Apply and Reset. Reading the store first means that it acts on
// saved values, whatever the fields held before.
void TruckCustom::PutOn() {
    ReadStore();
    // The test covers the livery alone; the parts below go on in either case.
    if (Skin == kApplied) {
        // Loaded once, then shared by the four renderers.
        Texture* livery = LoadLivery(LinkPath);
        for (auto r : kLivery) PaintLivery(this->*r, livery);
    }
    // The order list holds one-based numbers, hence the minus one: 2, 1, 3, 4, 5 become indices 1,
    // 0, 2, 3, 4, so the bumper goes on before the wheel cups.
    for (int n : kStartOrder) ApplyStoredChoice(*this, kCategories[n - 1]);
}

// Like the four handlers after it, this only selects a category. Nothing on the truck changes
// until an arrow is pressed.
void TruckCustom::Wheels() {
    ArrowType = kWheelCups;
}
void TruckCustom::Bampers() {
    ArrowType = kBumper;
}
void TruckCustom::RoofLights() {
    ArrowType = kRoofLights;
}
void TruckCustom::SunCaps() {
    ArrowType = kSunCap;
}
void TruckCustom::Shells() {
    ArrowType = kShell;
}

// Takes 1 for the right arrow and -1 for the left.
void TruckCustom::Arrow(int by) {
    // Keeps the table index in range. A value outside 1 to 5 makes the arrows do nothing, while 4
    // passes and picks index 3, the sun caps.
    if (ArrowType < 1 || ArrowType > kCategoryCount) return;
    StepShownChoice(*this, kCategories[ArrowType - 1], by);
}

void TruckCustom::RightArrow() {
    Arrow(1);
}
void TruckCustom::LeftArrow() {
    Arrow(-1);
}

void TruckCustom::PickImage(int) {
    // The callback sets LinkPath and then stores the same path under TruckPath, the key ReadStore
    // reads, so the next Update finds the new path and does not bring back the old one. Picking
    // alone paints nothing.
    PickLiveryImage(*this, &TruckCustom::LinkPath, "TruckPath");
}

void TruckCustom::Apply() {
    Skin = kApplied;
    // The store has to be written before PutOn, because ReadStore replaces Skin with the saved
    // value. In the other order the press would act on the previous setting.
    Prefs().SetInt("TruckSkin", Skin);
    PutOn();
}

// PutOn reads the 2 back and skips the livery, but still goes through the five part categories,
// whose choices a reset leaves as they were.
void TruckCustom::Reset() {
    Skin = kReset;
    Prefs().SetInt("TruckSkin", Skin);
    PutOn();
}

}  // namespace game
