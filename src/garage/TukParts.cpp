/*
 * Fits, hides and paints the three-wheeler's parts according to the stored choices. A category
 * method only sets ArrowType; a later arrow press uses it to pick the removable part or the tires
 * to change. Start, Apply and Reset go through PutOn, which rereads the store before it touches
 * the scene, so a new choice has to be stored before PutOn runs. The choices are static, shared by
 * all instances, and Update refreshes them from the store.
 */
#include "garage/TukParts.h"

#include "garage/CustomiserParts.h"
#include "garage/LiveryPick.h"

namespace game {
namespace {

constexpr int kApplied = 1, kReset = 2;
constexpr int kFitted = 1, kRemoved = 2;
// Tires take the arrow target just past the removable parts. A sixth row in kRemovables would
// claim 6 as well, and Arrow tests for tires first, so this number has to move with the table.
constexpr int kTires = 6;

// The removable parts by arrow target 1..5.
struct Removable {
    Shared<int>* stored;
    const char* key;
    ObjectRef TukParts::*part;
};
// A row's index is its arrow target less one: Stairs sets 4, which picks row 3. Reordering the
// rows means renumbering the category methods.
const Removable kRemovables[] = {
    {&TukParts::Wbamper, "WbamperS", &TukParts::Bamper},
    {&TukParts::Wsidebamper, "WsidebamperS", &TukParts::SideBamper},
    {&TukParts::Wspoiler, "WspoilerS", &TukParts::Spoler},
    {&TukParts::Wstair, "WstairS", &TukParts::Stair},
    {&TukParts::WroofParts, "WroofPartsS", &TukParts::RoofParts},
};
constexpr int kRemovableCount = sizeof kRemovables / sizeof kRemovables[0];

// PutOn passes the same choice number for every row, so the tires must stand in the same order for
// each wheel.
const Category<TukParts> kTireRows = {&TukParts::Wweel,
                                      "WweelS",
                                      {{&TukParts::OneTireOne, &TukParts::OneTireTwo,
                                        &TukParts::OneTireThree, &TukParts::OneTireFore},
                                       {&TukParts::TwoTireOne, &TukParts::TwoTireTwo,
                                        &TukParts::TwoTireThree, &TukParts::TwoTireFore},
                                       {&TukParts::ThreeTireOne, &TukParts::ThreeTireTwo,
                                        &TukParts::ThreeTireThree, &TukParts::ThreeTireFore}}};

const RendererRef TukParts::*const kLivery[] = {
    &TukParts::Body, &TukParts::Glass, &TukParts::Carpet, &TukParts::MudGuard, &TukParts::SpoilerR};

}  // namespace

void TukParts::Describe(ClassInfo<TukParts>& c) {
    c.Field("LinkPath", &TukParts::LinkPath)
        .Field("Bamper", &TukParts::Bamper)
        .Field("SideBamper", &TukParts::SideBamper)
        .Field("Spoler", &TukParts::Spoler)
        .Field("Stair", &TukParts::Stair)
        .Field("RoofParts", &TukParts::RoofParts)
        .Field("OneTireOne", &TukParts::OneTireOne)
        .Field("OneTireTwo", &TukParts::OneTireTwo)
        .Field("OneTireThree", &TukParts::OneTireThree)
        .Field("OneTireFore", &TukParts::OneTireFore)
        .Field("TwoTireOne", &TukParts::TwoTireOne)
        .Field("TwoTireTwo", &TukParts::TwoTireTwo)
        .Field("TwoTireThree", &TukParts::TwoTireThree)
        .Field("TwoTireFore", &TukParts::TwoTireFore)
        .Field("ThreeTireOne", &TukParts::ThreeTireOne)
        .Field("ThreeTireTwo", &TukParts::ThreeTireTwo)
        .Field("ThreeTireThree", &TukParts::ThreeTireThree)
        .Field("ThreeTireFore", &TukParts::ThreeTireFore)
        .Field("Body", &TukParts::Body)
        .Field("Glass", &TukParts::Glass)
        .Field("Carpet", &TukParts::Carpet)
        .Field("SpoilerR", &TukParts::SpoilerR)
        .Field("MudGuard", &TukParts::MudGuard);
    c.Op("Bampers", &TukParts::Bampers)
        .Op("SideBampers", &TukParts::SideBampers)
        .Op("Spoilers", &TukParts::Spoilers)
        .Op("Stairs", &TukParts::Stairs)
        .Op("RoofPart", &TukParts::RoofPart)
        .Op("Wheels", &TukParts::Wheels)
        .Op("RightArrow", &TukParts::RightArrow)
        .Op("LeftArrow", &TukParts::LeftArrow)
        .Op("PickImage", &TukParts::PickImage)
        .Op("Apply", &TukParts::Apply)
        .Op("Reset", &TukParts::Reset);
}

void TukParts::ReadStore() {
    for (const Removable& r : kRemovables) *r.stored = Prefs().GetInt(r.key);
    Wweel = Prefs().GetInt("WweelS");
    Skin = Prefs().GetInt("WeelSkin");
    LinkPath = Prefs().GetString("WeelPath");
}

void TukParts::Start() {
    PutOn();
}

// Anything put in these statics or in LinkPath without being stored is overwritten here at the
// next update.
void TukParts::Update() {
    ReadStore();
}

void TukParts::PutOn() {
    ReadStore();
    if (Skin == kApplied) {
        Texture* livery = LoadLivery(LinkPath);
        for (auto r : kLivery) PaintLivery(this->*r, livery);
    }
    // Only a removal is put on: a part the scene hides stays hidden whatever is stored.
    for (const Removable& r : kRemovables)
        if (*r.stored == kRemoved) (this->*r.part)->SetActive(false);
    // Tire 1 is the scene's own choice, so only 2, 3 and 4 are put on.
    if (Wweel >= 2 && Wweel <= 4)
        for (auto& row : kTireRows.Objects(*this)) ShowChoice(row, Wweel);
}

void TukParts::Bampers() {
    ArrowType = 1;
}
void TukParts::SideBampers() {
    ArrowType = 2;
}
void TukParts::Spoilers() {
    ArrowType = 3;
}
void TukParts::Stairs() {
    ArrowType = 4;
}
void TukParts::RoofPart() {
    ArrowType = 5;
}
void TukParts::Wheels() {
    ArrowType = kTires;
}

// Both arrows remove a shown part and fit again one that was removed here.
void TukParts::Arrow(int by) {
    if (ArrowType == kTires) {
        StepShownChoice(*this, kTireRows, by);
        return;
    }
    // A target outside 1..6 makes the arrows do nothing, and the index below stays inside the
    // table.
    if (ArrowType < 1 || ArrowType > kRemovableCount) return;
    const Removable& r = kRemovables[ArrowType - 1];
    GameObject& part = *(this->*r.part);
    // The part's shown state is asked first, the stored value only when it is hidden. Target 3
    // with the spoiler shown hides it and stores 2; the next press finds it hidden with 2 stored,
    // shows it and stores 1.
    if (part.activeSelf()) {
        part.SetActive(false);
        *r.stored = kRemoved;
    } else if (*r.stored == kRemoved) {
        part.SetActive(true);
        *r.stored = kFitted;
    } else {
        // Hidden without a stored removal: nothing is shown and nothing is written.
        return;
    }
    Prefs().SetInt(r.key, *r.stored);
}

void TukParts::RightArrow() {
    Arrow(1);
}
void TukParts::LeftArrow() {
    Arrow(-1);
}

// The key has to be the one ReadStore reads LinkPath from. Skin is left alone here; Apply is what
// turns the livery on.
void TukParts::PickImage(int) {
    PickLiveryImage(*this, &TukParts::LinkPath, "WeelPath");
}

void TukParts::Apply() {
    Skin = kApplied;
    // Stored before PutOn, whose ReadStore would otherwise bring back the old value.
    Prefs().SetInt("WeelSkin", Skin);
    PutOn();
}

void TukParts::Reset() {
    Skin = kReset;
    Prefs().SetInt("WeelSkin", Skin);
    // With 2 stored, PutOn skips the livery and only puts on removals and tires.
    PutOn();
}

}  // namespace game
