/*
 * Dresses one bus from the store and lets the player change its parts and livery. Two tables drive
 * the work: one ties each part category to its shared choice, store key and objects, the other
 * lists the renderers that take the livery. A category button only picks the target, and the
 * arrows then step that category. PutOn reads the store and puts everything on the bus; it runs at
 * Start and again after Apply and Reset. Update keeps the values equal to the store but draws
 * nothing.
 */
#include "garage/BusCustomize.h"

#include "garage/CustomiserParts.h"
#include "garage/LiveryPick.h"

namespace game {
namespace {

using Part = Category<BusCustomize>;

// The values of Skin kept under "SkinS". Only 1 makes PutOn paint the livery; with any other value
// the renderers are left as they are.
constexpr int kApplied = 1, kReset = 2;

// By arrow target 1..8, which is also the order the scene start applies them in.
const Part kCategories[] = {
    {&BusCustomize::BampersS,
     "BampersSS",
     {{&BusCustomize::BamperOne, &BusCustomize::BamperTwo, &BusCustomize::BamperThree,
       &BusCustomize::BamperFore, &BusCustomize::BamperFive, &BusCustomize::BamperSix}}},
    {&BusCustomize::RoofLightsS,
     "RoofLightsSS",
     {{&BusCustomize::RoofLightOne, &BusCustomize::RoofLightTwo}}},
    {&BusCustomize::SunCapsS, "SunCapsSS", {{&BusCustomize::CapOne, &BusCustomize::CapTwo}}},
    {&BusCustomize::MirrorsS,
     "MirrorsSS",
     {{&BusCustomize::MirrorSetOne, &BusCustomize::MirrorSetTwo}}},
    {&BusCustomize::SideBampersS,
     "SideBampersSS",
     {{&BusCustomize::SideBamperOne, &BusCustomize::SideBamperTwo,
       &BusCustomize::SideBamperThree}}},
    {&BusCustomize::WheelCupsS,
     "WheelCupsSS",
     {{&BusCustomize::WheelOneCupOne, &BusCustomize::WheelOneCupTwo,
       &BusCustomize::WheelOneCupThree, &BusCustomize::WheelOneCupFore},
      {&BusCustomize::WheelTwoCupOne, &BusCustomize::WheelTwoCupTwo,
       &BusCustomize::WheelTwoCupThree, &BusCustomize::WheelTwoCupFore},
      {&BusCustomize::WheelThreeCupOne, &BusCustomize::WheelThreeCupTwo,
       &BusCustomize::WheelThreeCupThree, &BusCustomize::WheelThreeCupFore},
      {&BusCustomize::WheelForeCupOne, &BusCustomize::WheelForeCupTwo,
       &BusCustomize::WheelForeCupThree, &BusCustomize::WheelForeCupFore}}},
    {&BusCustomize::StairsS,
     "StairsSS",
     {{&BusCustomize::StairOne, &BusCustomize::StairTwo, &BusCustomize::StairThree}}},
    {&BusCustomize::SpoilersS,
     "SpolersSS",
     {{&BusCustomize::SpoilerOne, &BusCustomize::SpoilerTwo, &BusCustomize::SpoilerThree,
       &BusCustomize::SpoilerFore}}},
};
// Taken from the table, so the bound in Arrow grows with it. The category buttons hold fixed
// numbers, though: a new entry at the end needs a button method with the next number, and one put
// in the middle shifts the targets of all entries after it.
constexpr int kCategoryCount = sizeof kCategories / sizeof kCategories[0];

// The renderers painted with the livery, as pointers to members so that one table serves any
// instance. The list does not depend on which parts are chosen. A renderer added to the class is
// not painted until it is listed here.
const RendererRef BusCustomize::*const kLivery[] = {
    &BusCustomize::Sticker,       &BusCustomize::StickerGlass, &BusCustomize::StickerLights,
    &BusCustomize::BampOne,       &BusCustomize::BampTwo,      &BusCustomize::BampThree,
    &BusCustomize::BampFore,      &BusCustomize::BampFive,     &BusCustomize::BampSix,
    &BusCustomize::Carpet,        &BusCustomize::DJOpenDoor,   &BusCustomize::DJCloseDoor,
    &BusCustomize::MirrorSetOneS, &BusCustomize::SideBampOne,  &BusCustomize::SpoileOne,
    &BusCustomize::SpoileTwo,     &BusCustomize::SpoileThree,  &BusCustomize::SpoileFore,
    &BusCustomize::DoorOpen,      &BusCustomize::DoorClose,    &BusCustomize::Curtain,
};

}  // namespace

void BusCustomize::Describe(ClassInfo<BusCustomize>& c) {
    c.Field("LinkPath", &BusCustomize::LinkPath)
        .Field("BamperOne", &BusCustomize::BamperOne)
        .Field("BamperTwo", &BusCustomize::BamperTwo)
        .Field("BamperThree", &BusCustomize::BamperThree)
        .Field("BamperFore", &BusCustomize::BamperFore)
        .Field("BamperFive", &BusCustomize::BamperFive)
        .Field("BamperSix", &BusCustomize::BamperSix)
        .Field("WheelOneCupOne", &BusCustomize::WheelOneCupOne)
        .Field("WheelOneCupTwo", &BusCustomize::WheelOneCupTwo)
        .Field("WheelOneCupThree", &BusCustomize::WheelOneCupThree)
        .Field("WheelOneCupFore", &BusCustomize::WheelOneCupFore)
        .Field("WheelTwoCupOne", &BusCustomize::WheelTwoCupOne)
        .Field("WheelTwoCupTwo", &BusCustomize::WheelTwoCupTwo)
        .Field("WheelTwoCupThree", &BusCustomize::WheelTwoCupThree)
        .Field("WheelTwoCupFore", &BusCustomize::WheelTwoCupFore)
        .Field("WheelThreeCupOne", &BusCustomize::WheelThreeCupOne)
        .Field("WheelThreeCupTwo", &BusCustomize::WheelThreeCupTwo)
        .Field("WheelThreeCupThree", &BusCustomize::WheelThreeCupThree)
        .Field("WheelThreeCupFore", &BusCustomize::WheelThreeCupFore)
        .Field("WheelForeCupOne", &BusCustomize::WheelForeCupOne)
        .Field("WheelForeCupTwo", &BusCustomize::WheelForeCupTwo)
        .Field("WheelForeCupThree", &BusCustomize::WheelForeCupThree)
        .Field("WheelForeCupFore", &BusCustomize::WheelForeCupFore)
        .Field("CapOne", &BusCustomize::CapOne)
        .Field("CapTwo", &BusCustomize::CapTwo)
        .Field("RoofLightOne", &BusCustomize::RoofLightOne)
        .Field("RoofLightTwo", &BusCustomize::RoofLightTwo)
        .Field("SideBamperOne", &BusCustomize::SideBamperOne)
        .Field("SideBamperTwo", &BusCustomize::SideBamperTwo)
        .Field("SideBamperThree", &BusCustomize::SideBamperThree)
        .Field("SpoilerOne", &BusCustomize::SpoilerOne)
        .Field("SpoilerTwo", &BusCustomize::SpoilerTwo)
        .Field("SpoilerThree", &BusCustomize::SpoilerThree)
        .Field("SpoilerFore", &BusCustomize::SpoilerFore)
        .Field("StairOne", &BusCustomize::StairOne)
        .Field("StairTwo", &BusCustomize::StairTwo)
        .Field("StairThree", &BusCustomize::StairThree)
        .Field("MirrorSetOne", &BusCustomize::MirrorSetOne)
        .Field("MirrorSetTwo", &BusCustomize::MirrorSetTwo)
        .Field("Sticker", &BusCustomize::Sticker)
        .Field("StickerGlass", &BusCustomize::StickerGlass)
        .Field("StickerLights", &BusCustomize::StickerLights)
        .Field("BampOne", &BusCustomize::BampOne)
        .Field("BampTwo", &BusCustomize::BampTwo)
        .Field("BampThree", &BusCustomize::BampThree)
        .Field("BampFore", &BusCustomize::BampFore)
        .Field("BampFive", &BusCustomize::BampFive)
        .Field("BampSix", &BusCustomize::BampSix)
        .Field("Carpet", &BusCustomize::Carpet)
        .Field("DJOpenDoor", &BusCustomize::DJOpenDoor)
        .Field("DJCloseDoor", &BusCustomize::DJCloseDoor)
        .Field("DoorOpen", &BusCustomize::DoorOpen)
        .Field("DoorClose", &BusCustomize::DoorClose)
        .Field("MirrorSetOneS", &BusCustomize::MirrorSetOneS)
        .Field("SideBampOne", &BusCustomize::SideBampOne)
        .Field("SpoileOne", &BusCustomize::SpoileOne)
        .Field("SpoileTwo", &BusCustomize::SpoileTwo)
        .Field("SpoileThree", &BusCustomize::SpoileThree)
        .Field("SpoileFore", &BusCustomize::SpoileFore)
        .Field("Curtain", &BusCustomize::Curtain);
    c.Op("Bampers", &BusCustomize::Bampers)
        .Op("RoofLights", &BusCustomize::RoofLights)
        .Op("SunCaps", &BusCustomize::SunCaps)
        .Op("Mirrors", &BusCustomize::Mirrors)
        .Op("SideBampers", &BusCustomize::SideBampers)
        .Op("WheelCups", &BusCustomize::WheelCups)
        .Op("Stairs", &BusCustomize::Stairs)
        .Op("Spoilers", &BusCustomize::Spoilers)
        .Op("RightArrow", &BusCustomize::RightArrow)
        .Op("LeftArrow", &BusCustomize::LeftArrow)
        .Op("PickImage", &BusCustomize::PickImage)
        .Op("Apply", &BusCustomize::Apply)
        .Op("Reset", &BusCustomize::Reset);
}

// Replaces the values in memory with the stored ones: the livery switch, the choice of every
// category and the picture path. A change that has not been stored before this runs is lost, and
// it runs on every frame.
void BusCustomize::ReadStore() {
    Skin = Prefs().GetInt("SkinS");
    for (const Part& p : kCategories) *p.choice = Prefs().GetInt(p.key);
    LinkPath = Prefs().GetString("BusPath");
}

void BusCustomize::Start() {
    PutOn();
}

void BusCustomize::Update() {
    // Refreshes the values only. A part choice or livery changed in the store by other code is not
    // put on the bus here; that waits for the next PutOn.
    ReadStore();
}

// Reads the store first, so it can run at Start before any Update, and so that callers must store
// what they change before calling it.
void BusCustomize::PutOn() {
    ReadStore();
    if (Skin == kApplied) {
        // Loaded once, and the same texture is handed to every renderer in the list.
        Texture* livery = LoadLivery(LinkPath);
        for (auto r : kLivery) PaintLivery(this->*r, livery);
        // StickerLights is also in the list, so it has been painted by now; this second call
        // passes it the same texture for the glow.
        GlowLivery(StickerLights, livery);
    }
    // Outside the livery test, so the stored parts go on whether or not a livery is applied.
    for (const Part& p : kCategories) ApplyStoredChoice(*this, p);
}

// This and the seven methods after it only choose what the arrows act on; no part changes until an
// arrow is pressed. The number is the place in kCategories counted from 1, so it must follow the
// order of that table.
void BusCustomize::Bampers() {
    ArrowType = 1;
}
void BusCustomize::RoofLights() {
    ArrowType = 2;
}
void BusCustomize::SunCaps() {
    ArrowType = 3;
}
void BusCustomize::Mirrors() {
    ArrowType = 4;
}
void BusCustomize::SideBampers() {
    ArrowType = 5;
}
// The entry for target 6 has four rows of four cups, one row for each wheel, all under the single
// choice stored as "WheelCupsSS".
void BusCustomize::WheelCups() {
    ArrowType = 6;
}
void BusCustomize::Stairs() {
    ArrowType = 7;
}
void BusCustomize::Spoilers() {
    ArrowType = 8;
}

void BusCustomize::Arrow(int by) {
    // A target outside 1 to 8 makes the arrows do nothing, and the test also keeps the index below
    // within the table.
    if (ArrowType < 1 || ArrowType > kCategoryCount) return;
    // Targets count from 1 and the table from 0: with target 5, the side bumpers, entry 4 is
    // stepped, by 1 for the right arrow and -1 for the left.
    StepShownChoice(*this, kCategories[ArrowType - 1], by);
}

void BusCustomize::RightArrow() {
    Arrow(1);
}
void BusCustomize::LeftArrow() {
    Arrow(-1);
}

void BusCustomize::PickImage(int) {
    // The helper is given both the field and its store key. The path has to reach "BusPath" to
    // last, since Update reads LinkPath back from there.
    PickLiveryImage(*this, &BusCustomize::LinkPath, "BusPath");
}

void BusCustomize::Apply() {
    Skin = kApplied;
    // Stored before PutOn, which reads "SkinS" again; in the other order the old value would
    // decide whether to paint.
    Prefs().SetInt("SkinS", Skin);
    PutOn();
}

// Stores 2, so this PutOn and later ones skip the painting and only put the stored parts on. The
// picture path and the part choices stay in the store, so a later Apply can use the same picture
// again.
void BusCustomize::Reset() {
    Skin = kReset;
    Prefs().SetInt("SkinS", Skin);
    PutOn();
}

}  // namespace game
