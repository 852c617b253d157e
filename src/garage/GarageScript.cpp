/*
 * Runs a two-bus garage in which one pair of arrows steps either the bus or one of thirteen parts.
 * A view button hides the arrows and shows the part buttons of the current bus; a part button
 * brings the arrows back and sets ArrowSelect. Arrow then finds the row of kPartTable for that
 * target, works out the next choice, shows its object and stores the value. Update reloads the
 * part types from the store, so the store has the last word on them. The bus and the start
 * placement are kept only in the shared BusMod and BusType.
 */
#include "garage/GarageScript.h"

#include <array>

namespace game {
namespace {

using G = GarageScript;
using Member = ObjectRef G::*;

// Values of ArrowSelect: 1 steps the bus, and 2 to 14 are the rows of kPartTable in order, so a
// row's index is the target less kFirstPart.
constexpr int kBusChoice = 1;
constexpr int kFirstPart = 2;
constexpr int kParts = 13;

// One part of the arrow targets 2..14. Choice k shows the k-th object and hides the others;
// a choice past the objects (the none choice, or figures hidden) hides them all. Cycling parts
// wrap round their choices and take `reset` from a value outside them; a toggle turns
// `toggleFrom` into `toggleTo` and every other value into `toggleFrom`.
struct Part {
    // The table is shared by all instances, so buttons and objects are held as member pointers and
    // resolved through `this` when used.
    Member button;
    // The part types are references in GarageScript, so this is the address of the GaragePartState
    // variable itself. Writing through it changes what other scenes read.
    Shared<int>* type;
    // The store key does not always match the member's spelling ("AShell" for AShel, "BCharacters"
    // for BCharactors). Changing a key would cut the part off from choices already stored.
    const char* key;
    // May be one more than the number of objects, which makes the last choice the empty one. ACap
    // has 3 choices and 2 objects, so choice 3 hides both caps.
    int choices;
    // Used by cycling parts only; the toggles carry 0 here, and NextChoice returns before reading
    // it.
    int reset;
    int toggleFrom, toggleTo;  // 0: the part cycles
    // Slots not listed in a row are null member pointers, which Arrow skips.
    std::array<Member, 5> objects;
};

// clang-format off
const std::array<Part, kParts> kPartTable = {{
    // button          part type              key             N  reset toggle  objects
    {&G::ABaluguard,   &G::ABaluType,         "AbaluGuard",   3, 1,    0, 0,   {&G::Bus1BaluGuard, &G::Bus1NickelBaluGuard1, &G::Bus1NickelBaluGuard2}},
    {&G::AGlassGuard,  &G::AGlassGuardType,   "AGlassGuard",  3, 1,    0, 0,   {&G::Bus1GlassGuard1, &G::Bus1GlassGuard2, &G::Bus1GlassGuard3}},
    {&G::ACharactors,  &G::ACharactorsType,   "ACharactors",  2, 0,    2, 1,   {&G::Bus1Charactors}},
    {&G::ABumper,      &G::ABumperType,       "ABumpers",     5, 1,    0, 0,   {&G::Bus1Bumper1, &G::Bus1Bamper2, &G::Bus1Bamper3, &G::Bus1Bamper4, &G::Bus1Bamper5}},
    {&G::ACap,         &G::ACapType,          "ACaps",        3, 3,    0, 0,   {&G::Bus1Cap1, &G::Bus1Cap2}},
    {&G::AShel,        &G::AShelType,         "AShell",       2, 0,    1, 2,   {&G::Bus1Shell1, &G::Bus1Shell2}},
    {&G::ASpoiler,     &G::ASpoilerTyppe,     "ASpoilers",    4, 4,    0, 0,   {&G::Bus1Spoiler1, &G::Bus1Spoiler2, &G::Bus1Spoiler3}},
    {&G::ALadder,      &G::ALadderType,       "ALadders",     4, 4,    0, 0,   {&G::Bus1Ladder1, &G::Bus1Ladder2, &G::Bus1Ladder3}},
    {&G::BSpoiler,     &G::BSpoilerType,      "BSpoilers",    4, 4,    0, 0,   {&G::Bus2Spoiler1, &G::Bus2Spoiler2, &G::Bus2Spoiler3}},
    {&G::BLadder,      &G::BLadderType,       "BLadders",     4, 4,    0, 0,   {&G::Bus2Ladder1, &G::Bus2Ladder2, &G::Bus2Ladder3}},
    {&G::BBackBumper,  &G::BBackBumperType,   "BBackBumpers", 3, 3,    0, 0,   {&G::Bus2BackBumper1, &G::Bus2BackBumper2}},
    {&G::BCharactors,  &G::BCharactorsType,   "BCharacters",  2, 0,    2, 1,   {&G::Charactores2}},
    {&G::BBumpers,     &G::BBumpersType,      "BBumpers",     3, 3,    0, 0,   {&G::Bus2Bamper1, &G::Bus2Bamper2}},
}};

// The part buttons each view shows, for bus one and for bus two.
struct View {
    // Unlisted slots are null and match no button, so a view may show fewer than three.
    std::array<Member, 3> busOne, busTwo;
};
// Indexed by the number FrontButton, SideBtton and BacSideButton pass to View, so the order of the
// rows must stay front, side, back.
const std::array<View, 3> kViews = {{
    {{&G::ABumper, &G::ACap, &G::AShel},                {&G::BBumpers}},                                // front
    {{&G::ABaluguard, &G::AGlassGuard, &G::ACharactors}, {&G::BCharactors}},                            // side
    {{&G::ASpoiler, &G::ALadder},                        {&G::BSpoiler, &G::BLadder, &G::BBackBumper}},  // back
}};
// clang-format on

int NextChoice(const Part& p, int value, int by) {
    // A toggle ignores the direction. The shells go from 1 to 2, and from 2, 0 or anything else to
    // 1; the figures go from 2 (hidden) to 1 (shown) and otherwise to 2.
    if (p.toggleFrom != 0) return value == p.toggleFrom ? p.toggleTo : p.toggleFrom;
    // A value outside the choices takes the reset whichever arrow was pressed. A spoiler type of 0
    // becomes 4, its empty choice, while a glass guard type of 0 becomes 1.
    if (value < 1 || value > p.choices) return p.reset;
    // Adding the count keeps the left side of % from going negative, since C++ would then give a
    // negative remainder. With 4 choices, 1 stepped left gives (0 - 1 + 4) % 4 + 1 = 4, and 4
    // stepped right gives (3 + 1 + 4) % 4 + 1 = 1.
    return (value - 1 + by + p.choices) % p.choices + 1;
}

// Compares member pointers, not the objects they lead to, so no instance is needed.
bool Lists(const std::array<Member, 3>& buttons, Member button) {
    for (Member m : buttons)
        if (m == button) return true;
    return false;
}

}  // namespace

// Ties each name to its member for fields and button methods. The shared part types, BusMod and
// BusType are not listed, as they are static and belong to no instance.
void GarageScript::Describe(ClassInfo<GarageScript>& c) {
    c.Field("FrontCam", &G::FrontCam)
        .Field("SideCam", &G::SideCam)
        .Field("BackCam", &G::BackCam)
        .Field("ReleaseCam", &G::ReleaseCam)
        .Field("Camera", &G::Camera)
        .Field("ABaluguard", &G::ABaluguard)
        .Field("AGlassGuard", &G::AGlassGuard)
        .Field("ACharactors", &G::ACharactors)
        .Field("ABumper", &G::ABumper)
        .Field("ACap", &G::ACap)
        .Field("AShel", &G::AShel)
        .Field("ASpoiler", &G::ASpoiler)
        .Field("ALadder", &G::ALadder)
        .Field("BSpoiler", &G::BSpoiler)
        .Field("BLadder", &G::BLadder)
        .Field("BBackBumper", &G::BBackBumper)
        .Field("BCharactors", &G::BCharactors)
        .Field("BBumpers", &G::BBumpers)
        .Field("BusOne", &G::BusOne)
        .Field("BusTwo", &G::BusTwo)
        .Field("LeftArrow", &G::LeftArrow)
        .Field("RightArrow", &G::RightArrow)
        .Field("ArrowSelect", &G::ArrowSelect)
        .Field("Bus1BaluGuard", &G::Bus1BaluGuard)
        .Field("Bus1NickelBaluGuard1", &G::Bus1NickelBaluGuard1)
        .Field("Bus1NickelBaluGuard2", &G::Bus1NickelBaluGuard2)
        .Field("Bus1Bumper1", &G::Bus1Bumper1)
        .Field("Bus1Bamper2", &G::Bus1Bamper2)
        .Field("Bus1Bamper3", &G::Bus1Bamper3)
        .Field("Bus1Bamper4", &G::Bus1Bamper4)
        .Field("Bus1Bamper5", &G::Bus1Bamper5)
        .Field("Bus1Body", &G::Bus1Body)
        .Field("Bus1BodyInside", &G::Bus1BodyInside)
        .Field("Bus1Carpet", &G::Bus1Carpet)
        .Field("Bus1DriverSeat", &G::Bus1DriverSeat)
        .Field("Bus1Glass", &G::Bus1Glass)
        .Field("Bus1Seats", &G::Bus1Seats)
        .Field("Bus1Cap1", &G::Bus1Cap1)
        .Field("Bus1Cap2", &G::Bus1Cap2)
        .Field("Bus1Ladder1", &G::Bus1Ladder1)
        .Field("Bus1Ladder2", &G::Bus1Ladder2)
        .Field("Bus1Ladder3", &G::Bus1Ladder3)
        .Field("Bus1LadderNo", &G::Bus1LadderNo)
        .Field("Bus1GlassGuard1", &G::Bus1GlassGuard1)
        .Field("Bus1GlassGuard2", &G::Bus1GlassGuard2)
        .Field("Bus1GlassGuard3", &G::Bus1GlassGuard3)
        .Field("Bus1Shell1", &G::Bus1Shell1)
        .Field("Bus1Shell2", &G::Bus1Shell2)
        .Field("Bus1Spoiler1", &G::Bus1Spoiler1)
        .Field("Bus1Spoiler2", &G::Bus1Spoiler2)
        .Field("Bus1Spoiler3", &G::Bus1Spoiler3)
        .Field("Bus1SpoilerNo", &G::Bus1SpoilerNo)
        .Field("Bus1Charactors", &G::Bus1Charactors)
        .Field("Bus2Spoiler1", &G::Bus2Spoiler1)
        .Field("Bus2Spoiler2", &G::Bus2Spoiler2)
        .Field("Bus2Spoiler3", &G::Bus2Spoiler3)
        .Field("Bus2SpoilerNo", &G::Bus2SpoilerNo)
        .Field("Bus2Ladder1", &G::Bus2Ladder1)
        .Field("Bus2Ladder2", &G::Bus2Ladder2)
        .Field("Bus2Ladder3", &G::Bus2Ladder3)
        .Field("Bus2LadderNo", &G::Bus2LadderNo)
        .Field("Bus2BackBumper1", &G::Bus2BackBumper1)
        .Field("Bus2BackBumper2", &G::Bus2BackBumper2)
        .Field("Bus2BackBumperNo", &G::Bus2BackBumperNo)
        .Field("Bus2Bamper1", &G::Bus2Bamper1)
        .Field("Bus2Bamper2", &G::Bus2Bamper2)
        .Field("Bus2BamperNo", &G::Bus2BamperNo)
        .Field("Bus2Body", &G::Bus2Body)
        .Field("Bus2Carpet", &G::Bus2Carpet)
        .Field("Bus2DriverSeat", &G::Bus2DriverSeat)
        .Field("Bus2Glass", &G::Bus2Glass)
        .Field("Charactores2", &G::Charactores2);
    c.Op("FrontView", &G::FrontView)
        .Op("SideCamView", &G::SideCamView)
        .Op("BackView", &G::BackView)
        .Op("BackBtn", &G::BackBtn)
        .Op("BusOneSelect", &G::BusOneSelect)
        .Op("BusTwoSelect", &G::BusTwoSelect)
        .Op("FrontButton", &G::FrontButton)
        .Op("SideBtton", &G::SideBtton)
        .Op("BacSideButton", &G::BacSideButton)
        .Op("ABaluguardBtn", &G::ABaluguardBtn)
        .Op("AGlassGuardBtn", &G::AGlassGuardBtn)
        .Op("ACharactorsBtn", &G::ACharactorsBtn)
        .Op("ABumperBtn", &G::ABumperBtn)
        .Op("ACapBtn", &G::ACapBtn)
        .Op("AShellBtn", &G::AShellBtn)
        .Op("ASpoilerBtn", &G::ASpoilerBtn)
        .Op("ALadderBtn", &G::ALadderBtn)
        .Op("BSpoilerBtn", &G::BSpoilerBtn)
        .Op("BLadderBtn", &G::BLadderBtn)
        .Op("BBackBumperbtn", &G::BBackBumperbtn)
        .Op("BCharactorsbtn", &G::BCharactorsbtn)
        .Op("BBumpersBtn", &G::BBumpersBtn)
        .Op("LeftArrowBtn", &G::LeftArrowBtn)
        .Op("RightArrowBtn", &G::RightArrowBtn)
        .Op("TownStart", &G::TownStart)
        .Op("OpenStart", &G::OpenStart)
        .Op("EndStart", &G::EndStart)
        .Op("JunctionStart", &G::JunctionStart)
        .Op("JunctionTwoStart", &G::JunctionTwoStart);
}

// The buses and parts keep what the scene gives them until a button changes them.
void GarageScript::Start() {
    // Until a part button is pressed the arrows switch between the two buses.
    ArrowSelect = kBusChoice;
}

// The stored parts, so that an arrow always steps from what is stored.
void GarageScript::Update() {
    // A part type changed without also being stored would last only until the next update. Only
    // the numbers are refreshed here; the shown objects change in Arrow alone.
    for (const Part& p : kPartTable) *p.type = Prefs().GetInt(p.key);
}

// Copies both position and rotation in one step, so the camera jumps to the pose without a
// transition.
void GarageScript::MoveCamera(const ObjectRef& pose) {
    Camera->SetPosition(pose->position());
    Camera->SetEulerAngles(pose->eulerAngles());
}

void GarageScript::FrontView() {
    MoveCamera(FrontCam);
}

void GarageScript::SideCamView() {
    MoveCamera(SideCam);
}

void GarageScript::BackView() {
    MoveCamera(BackCam);
}

// Returns to the general view by undoing what View and SelectPart did. Without the reset of
// ArrowSelect the visible arrows would go on stepping the last part instead of the bus.
void GarageScript::BackBtn() {
    ShowArrows(true);
    for (const Part& p : kPartTable) (this->*p.button)->SetActive(false);
    ArrowSelect = kBusChoice;
    MoveCamera(ReleaseCam);
}

// Sets only the number that View uses to pick the part buttons; the models themselves are swapped
// in StepBus.
void GarageScript::BusOneSelect() {
    BusMod = 1;
}

void GarageScript::BusTwoSelect() {
    BusMod = 2;
}

void GarageScript::ShowArrows(bool on) {
    LeftArrow->SetActive(on);
    RightArrow->SetActive(on);
}

// `view` must be 0 to 2, as it indexes kViews unchecked. The arrows stay hidden until SelectPart
// shows them again, so a part has to be picked before stepping.
void GarageScript::View(int view) {
    ShowArrows(false);
    // With no bus chosen the arrows are already hidden, but the part buttons stay as they were.
    if (BusMod != 1 && BusMod != 2) return;
    const std::array<Member, 3>& shown = BusMod == 1 ? kViews[view].busOne : kViews[view].busTwo;
    // Goes over all thirteen buttons, so those of the other bus and of the previous view are
    // switched off in the same pass. The front view of bus two leaves only BBumpers on.
    for (const Part& p : kPartTable) (this->*p.button)->SetActive(Lists(shown, p.button));
}

void GarageScript::FrontButton() {
    View(0);
}

void GarageScript::SideBtton() {
    View(1);
}

void GarageScript::BacSideButton() {
    View(2);
}

// Only the target changes here; the part keeps its present look until an arrow is pressed.
void GarageScript::SelectPart(int target) {
    ShowArrows(true);
    ArrowSelect = target;
}

// Each part button passes its row index in kPartTable plus 2: ABaluguard, row 0, gives 2 and
// BBumpers, row 12, gives 14. Moving a row means renumbering these calls.
void GarageScript::ABaluguardBtn() {
    SelectPart(2);
}
void GarageScript::AGlassGuardBtn() {
    SelectPart(3);
}
void GarageScript::ACharactorsBtn() {
    SelectPart(4);
}
void GarageScript::ABumperBtn() {
    SelectPart(5);
}
void GarageScript::ACapBtn() {
    SelectPart(6);
}
void GarageScript::AShellBtn() {
    SelectPart(7);
}
void GarageScript::ASpoilerBtn() {
    SelectPart(8);
}
void GarageScript::ALadderBtn() {
    SelectPart(9);
}
void GarageScript::BSpoilerBtn() {
    SelectPart(10);
}
void GarageScript::BLadderBtn() {
    SelectPart(11);
}
void GarageScript::BBackBumperbtn() {
    SelectPart(12);
}
void GarageScript::BCharactorsbtn() {
    SelectPart(13);
}
void GarageScript::BBumpersBtn() {
    SelectPart(14);
}

// The bus choice follows the model that is shown, not BusMod.
void GarageScript::StepBus() {
    // With just two buses either arrow means a swap, so no direction is passed in. When neither
    // model is shown, nothing changes.
    if (BusOne->activeSelf()) {
        BusOne->SetActive(false);
        BusTwo->SetActive(true);
        // Keeps BusMod in step with the model, so the next view button lists the parts of the bus
        // now shown.
        BusMod = 2;
    } else if (BusTwo->activeSelf()) {
        BusOne->SetActive(true);
        BusTwo->SetActive(false);
        BusMod = 1;
    }
}

void GarageScript::Arrow(int by) {
    if (ArrowSelect == kBusChoice) {
        StepBus();
        return;
    }
    // Guards the table index below; targets such as 0 or 15 do nothing.
    if (ArrowSelect < kFirstPart || ArrowSelect >= kFirstPart + kParts) return;
    // Target 9, for example, is row 7, the ladders of bus one.
    const Part& p = kPartTable[ArrowSelect - kFirstPart];
    int next = NextChoice(p, *p.type, by);
    // A choice beyond the filled slots matches none of them, which is how the empty choice hides
    // the whole part. The null test must come first, because a null member pointer cannot be
    // applied to `this`.
    for (int i = 0; i < static_cast<int>(p.objects.size()); ++i)
        if (p.objects[i]) (this->*p.objects[i])->SetActive(i + 1 == next);
    *p.type = next;
    // Update reads this value back; without the write it would restore the former choice. The part
    // type is set as well, so a second press before the next update steps from the new value.
    Prefs().SetInt(p.key, next);
}

void GarageScript::LeftArrowBtn() {
    Arrow(-1);
}

void GarageScript::RightArrowBtn() {
    Arrow(1);
}

// The five start buttons only record a number from 1 to 5 in the shared BusType. Whatever places
// the bus must use the same numbering.
void GarageScript::TownStart() {
    BusType = 1;
}
void GarageScript::OpenStart() {
    BusType = 2;
}
void GarageScript::EndStart() {
    BusType = 3;
}
void GarageScript::JunctionStart() {
    BusType = 4;
}
void GarageScript::JunctionTwoStart() {
    BusType = 5;
}

}  // namespace game
