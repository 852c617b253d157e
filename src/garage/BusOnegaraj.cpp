/*
 * Turns one stored number per part category into the objects shown on bus one in the garage. The
 * arrow buttons go through Step and most two-state buttons through Toggle; both write the store
 * first and then call Apply, which reads it back and switches the model. Start applies every
 * category and horn slot once, while Update only refreshes the shared choices. The livery takes
 * its own path through PaintCheck, because it changes textures, and the horns use a smaller table
 * of the same kind. Selectors, buttons and checks name a category by its row in Categories(), so
 * the row order must not change.
 */
#include "garage/BusOnegaraj.h"

#include <iterator>
#include <string>
#include <vector>

#include "garage/GaragManager.h"
#include "garage/LiveryPick.h"
#include "platform/render/TextureLoad.h"

namespace game {
namespace {

using B = BusOnegaraj;
using Member = ObjectRef B::*;

// These two are row numbers in Categories(): Paints is row 23 and Engine row 24. They must move
// with the rows.
constexpr int kPaint = 23;
constexpr int kEngine = 24;
// One above the six built-in liveries, so it falls outside the choices of the Paints row. Step and
// PaintCheck test for it by name, and a seventh built-in livery would collide with it.
constexpr int kCustomLivery = 7;

// One part category. A value v in 1..choices shows variant v - blank (0: none); any other
// value shows `fallback` (0: none). A variant is one object, or one at each wheel corner.
struct Category {
    // Null in row 0 only. Step, Toggle and Apply dereference it without a test, so they must be
    // given a category from 1 to 24.
    Shared<int>* choice;
    // The name the choice is stored under. Changing one makes the garage stop finding the choices
    // players have already stored.
    const char* key;
    // The highest valid value and also the length of Step's cycle. In the rows that have variants
    // it equals their number plus `blank`: the spoiler has 7 variants, 1 blank and so 8 choices.
    int choices;
    // With 1 here, choice 1 gives variant 0, which matches no object, and choice 4 gives variant
    // 3.
    int blank;     // 1 when the first choice is the stock bus, showing nothing
    // This is a variant number, with `blank` not subtracted from it. The tires have 2, so a stored
    // 0 still leaves the bus on its second set of wheels.
    int fallback;  // the variant shown for a value outside the choices
    // This is a choice number, unlike `fallback`. For mirrors and tires it is one past the variant
    // already on show, so the first press makes a visible change: tires fall back to variant 2 and
    // start at choice 3. Toggle does not use it.
    int fresh;     // what an arrow makes of a value outside the choices
    // The outer position plus one is the variant number, and the members of an inner list are
    // switched together. Pointers to members let one static table serve the class, with the object
    // supplied when Apply runs.
    std::vector<std::vector<Member>> variants;
};

// Indexed by category number; entry 0 stands for "none selected".
const std::vector<Category>& Categories() {
    // clang-format off
    static const std::vector<Category> table = {
        {nullptr, "", 0, 0, 0, 0, {}},
        // choice            key            N  blank fallback fresh  variants in choice order
        {&B::HudLight,       "HudLight",    1, 0, 0, 2, {{&B::HudLightObj}}},
        {&B::Mirrors,        "Mirrors",     5, 0, 1, 2, {{&B::MirrorSetOne}, {&B::MirrorSetTwo},
                                                         {&B::MirrorSetThree}, {&B::MirrorSetFour},
                                                         {&B::MirrorSetFive}}},
        {&B::Shell,          "Shell",       3, 1, 0, 2, {{&B::ShellOne}, {&B::ShellTwo}}},
        {&B::Perad,          "Perad",       3, 1, 0, 2, {{&B::PeradOne}, {&B::PeradTwo}}},
        {&B::SunCap,         "SunCap",      5, 1, 0, 2, {{&B::SunCapOne}, {&B::SunCapTwo},
                                                         {&B::SunCapThree}, {&B::SunCapFour}}},
        {&B::Bafar,          "Bafar",       9, 0, 1, 2, {{&B::BafarOne}, {&B::BafarTwo},
                                                         {&B::BafarThree}, {&B::BafarFour},
                                                         {&B::BafarFive}, {&B::BafarSix},
                                                         {&B::BafarSeven}, {&B::BafarEight},
                                                         {&B::BafarNine}}},
        {&B::HudRack,        "HudRack",     3, 1, 0, 2, {{&B::HudRackOne}, {&B::HudRacktwo}}},
        {&B::DriveLadder,    "DriveLadder", 3, 1, 0, 2, {{&B::DriveLadderOne},
                                                         {&B::DriverLaddertwo}}},
        {&B::BodyKit,        "BodyKit",     6, 1, 0, 2, {{&B::BodyKitOne}, {&B::BodyKitTwo},
                                                         {&B::BodyKitThree}, {&B::BodyKitFour},
                                                         {&B::BodyKitFive}}},
        {&B::GlassGard,      "GlassGard",   6, 1, 0, 2, {{&B::GlassGardOne}, {&B::GlassGardTwo},
                                                         {&B::GlassGardThree},
                                                         {&B::GlassGardFour},
                                                         {&B::GlassGardFive}}},
        {&B::Spoiler,        "Spoiler",     8, 1, 0, 2, {{&B::SpoilerOne}, {&B::SpoilerTwo},
                                                         {&B::SpoilerThree}, {&B::SpoilerFour},
                                                         {&B::SpoilerFive}, {&B::SpoilerSix},
                                                         {&B::SpoilerSeven}}},
        {&B::Ladder,         "Ladder",      6, 1, 0, 2, {{&B::LadderOne}, {&B::LadderTwo},
                                                         {&B::LadderThree}, {&B::LadderFour},
                                                         {&B::LadderFive}}},
        {&B::LeftLadder,     "LeftLadder",  3, 1, 0, 2, {{&B::LeftLadderOne},
                                                         {&B::LeftLadderTwo}}},
        {&B::Flag,           "Flag",        2, 1, 0, 2, {{&B::FlagMesh}}},
        {&B::Carpet,         "Carpet",      2, 1, 0, 2, {{&B::CarpetMesh}}},
        {&B::CabinTool,      "CabinTool",   4, 1, 0, 2, {{&B::CabinToolOne}, {&B::CabinToolTwo},
                                                         {&B::CabintoolThree}}},
        {&B::Curtain,        "Curtain",     6, 1, 0, 2, {{&B::CurtainOne}, {&B::CurtainTwo},
                                                         {&B::CurtainThree}, {&B::CurtainFour},
                                                         {&B::CurtainFive}}},
        {&B::LadderIn,       "LadderIn",    6, 1, 0, 2, {{&B::LadderInOne}, {&B::LadderInTwo},
                                                         {&B::LadderInThree},
                                                         {&B::LadderInFour},
                                                         {&B::LadderInfive}}},
        {&B::Conducter,      "Conducter",   3, 1, 0, 2, {{&B::ConducterOne},
                                                         {&B::ConducterTwo}}},
        // Each wheel variant at the four corners: front left, front right, back left, back right.
        {&B::Tires,          "Tires",       8, 0, 2, 3,
         {{&B::FLone, &B::FRone, &B::BLone, &B::BRone},
          {&B::FLtwo, &B::FRtwo, &B::BLtwo, &B::BRtwo},
          {&B::FLthree, &B::FRthree, &B::BLthree, &B::BRthree},
          {&B::FLfore, &B::FRfour, &B::BLfour, &B::BRfour},
          {&B::FLfive, &B::FRfive, &B::BLfive, &B::BRfive},
          {&B::FLsix, &B::FRsix, &B::BLsix, &B::BRsix},
          {&B::FLseven, &B::FRseven, &B::BLseven, &B::BRseven},
          {&B::FLeight, &B::FReight, &B::BLeight, &B::BReight}}},
        {&B::Dashbord,       "Dashbord",    2, 0, 2, 2, {{&B::DashBoardOne}, {&B::DashBoardTwo}}},
        {&B::SteeringWheels, "SW",          3, 0, 1, 2, {{&B::SteeringWheelOne},
                                                         {&B::SteeringWheeltwo},
                                                         {&B::SteeringWheelthree}}},
        // The arrows cycle the six built-in liveries; PaintCheck picks the texture.
        {&B::Paints,         "Paints",      6, 0, 0, 2, {}},
        {&B::Engine,         "Engine",      2, 0, 1, 2, {{&B::EngineOne}, {&B::EngineTwo}}},
    };
    // clang-format on
    return table;
}

// The horn slots: buttons 1-4 fill slot one, 5-8 slot two, 9-12 slot three.
struct HornSlot {
    // Holds 1 to 4, the position inside the slot, not the button number from 1 to 12.
    Shared<int>* horn;
    const char* key;
    // In button order, since HornCheck compares the position plus one with the stored value.
    Member highlights[4];
    int fallback;  // the highlight (1 to 4) marked for a value outside 1..4
};
// The row is the slot number that HornBtn works out by division, so the rows must stay in button
// order with four buttons each.
const HornSlot kHornSlots[] = {
    {&B::oneHorn, "oneHorn", {&B::HbtnOne, &B::HbtnTwo, &B::HbtnThree, &B::HbtnFour}, 1},
    {&B::twoHorn, "twoHorn", {&B::HbtnFive, &B::HbtnSix, &B::HbtnSeven, &B::HbtnEight}, 3},
    {&B::threeHorn, "threeHorn", {&B::HbtnNine, &B::HbtnTen, &B::HbtnEleven, &B::HbtnTwelwe}, 2},
};

// The view groups of the garage menu: the camera and part panel each shows. Groups 6 and 7
// have no part panel here; the engine group also selects the engine category.
struct ViewGroup {
    // Must be one of kCameras, because CamCall switches only the cameras in that list.
    Member camera;
    // Null means that the group shows no part panel; CamCall then hides every panel in kPanels.
    Member panel;
    // A category number to put in Modify, or 0 to leave Modify as it is.
    int selects;
};
// Used for a group number outside 1 to 9, so that one camera is still on while all part panels are
// hidden.
const ViewGroup kOtherGroup = {&B::CamFiveSixSeven, nullptr, 0};
// Group n is entry n - 1, counted along each line: the entry with kEngine is the sixth, so it is
// group 6.
const ViewGroup kViewGroups[] = {
    {&B::CamOne, &B::Face, 0},           {&B::CamTwo, &B::Side, 0},
    {&B::CamThree, &B::Back, 0},         {&B::CamFour, &B::In, 0},
    {&B::CamFiveSixSeven, &B::Paint, 0}, {&B::CamFiveSixSeven, nullptr, kEngine},
    {&B::CamFiveSixSeven, nullptr, 0},   {&B::CamEight, &B::Tire, 0},
    {&B::CamNine, &B::Steering, 0},
};
// Each camera is listed once, though groups 5, 6 and 7 share one. A camera left out of this list
// would keep its state when the group changes, and two could then be on together.
const Member kCameras[] = {&B::CamOne,          &B::CamTwo,   &B::CamThree, &B::CamFour,
                           &B::CamFiveSixSeven, &B::CamEight, &B::CamNine};
// The same holds for the panels: one that is missing here would stay open after its group is left.
const Member kPanels[] = {&B::Face, &B::Side, &B::Back, &B::In, &B::Paint, &B::Tire, &B::Steering};

// Scene start runs the apply operations in this order.
void (B::*const kStartChecks[])() = {
    &B::HudLightCheck,  &B::MirrorCheck,    &B::OneHornCheck,     &B::TwoHornCheck,
    &B::ThreeHornCheck, &B::ShellCheck,     &B::PeradCheck,       &B::SunCapCheck,
    &B::BafarCheck,     &B::HudRackCheck,   &B::DriveLadderCheck, &B::BodyKitCheck,
    &B::GlassGardCheck, &B::SpoilerCheck,   &B::LadderCheck,      &B::LeftLadderCheck,
    &B::FlagCheck,      &B::CarpetCheck,    &B::CabinToolChack,   &B::CurtainCheck,
    &B::LadderInCheck,  &B::ConducterCheck, &B::TiresCheck,       &B::DashbordCheck,
    &B::SteeringCheck,  &B::PaintCheck,     &B::EngineCheck,
};

}  // namespace

// Each string repeats its member's spelling exactly, even where neighbours differ, as with FLfore
// and FRfour or HudRackOne and HudRacktwo. The shared choices, Modify and PaintPath are not
// registered as fields; the choices and the path come from the store instead.
void BusOnegaraj::Describe(ClassInfo<BusOnegaraj>& c) {
    c.Field("LeftMirrorCamera", &BusOnegaraj::LeftMirrorCamera)
        .Field("RightMirrorCamera", &BusOnegaraj::RightMirrorCamera)
        .Field("CameraMod", &BusOnegaraj::CameraMod)
        .Field("HudLightObj", &BusOnegaraj::HudLightObj)
        .Field("MirrorSetOne", &BusOnegaraj::MirrorSetOne)
        .Field("MirrorSetTwo", &BusOnegaraj::MirrorSetTwo)
        .Field("MirrorSetThree", &BusOnegaraj::MirrorSetThree)
        .Field("MirrorSetFour", &BusOnegaraj::MirrorSetFour)
        .Field("MirrorSetFive", &BusOnegaraj::MirrorSetFive)
        .Field("ShellOne", &BusOnegaraj::ShellOne)
        .Field("ShellTwo", &BusOnegaraj::ShellTwo)
        .Field("PeradOne", &BusOnegaraj::PeradOne)
        .Field("PeradTwo", &BusOnegaraj::PeradTwo)
        .Field("SunCapOne", &BusOnegaraj::SunCapOne)
        .Field("SunCapTwo", &BusOnegaraj::SunCapTwo)
        .Field("SunCapThree", &BusOnegaraj::SunCapThree)
        .Field("SunCapFour", &BusOnegaraj::SunCapFour)
        .Field("BafarOne", &BusOnegaraj::BafarOne)
        .Field("BafarTwo", &BusOnegaraj::BafarTwo)
        .Field("BafarThree", &BusOnegaraj::BafarThree)
        .Field("BafarFour", &BusOnegaraj::BafarFour)
        .Field("BafarFive", &BusOnegaraj::BafarFive)
        .Field("BafarSix", &BusOnegaraj::BafarSix)
        .Field("BafarSeven", &BusOnegaraj::BafarSeven)
        .Field("BafarEight", &BusOnegaraj::BafarEight)
        .Field("BafarNine", &BusOnegaraj::BafarNine)
        .Field("HudRackOne", &BusOnegaraj::HudRackOne)
        .Field("HudRacktwo", &BusOnegaraj::HudRacktwo)
        .Field("DriveLadderOne", &BusOnegaraj::DriveLadderOne)
        .Field("DriverLaddertwo", &BusOnegaraj::DriverLaddertwo)
        .Field("BodyKitOne", &BusOnegaraj::BodyKitOne)
        .Field("BodyKitTwo", &BusOnegaraj::BodyKitTwo)
        .Field("BodyKitThree", &BusOnegaraj::BodyKitThree)
        .Field("BodyKitFour", &BusOnegaraj::BodyKitFour)
        .Field("BodyKitFive", &BusOnegaraj::BodyKitFive)
        .Field("GlassGardOne", &BusOnegaraj::GlassGardOne)
        .Field("GlassGardTwo", &BusOnegaraj::GlassGardTwo)
        .Field("GlassGardThree", &BusOnegaraj::GlassGardThree)
        .Field("GlassGardFour", &BusOnegaraj::GlassGardFour)
        .Field("GlassGardFive", &BusOnegaraj::GlassGardFive)
        .Field("SpoilerOne", &BusOnegaraj::SpoilerOne)
        .Field("SpoilerTwo", &BusOnegaraj::SpoilerTwo)
        .Field("SpoilerThree", &BusOnegaraj::SpoilerThree)
        .Field("SpoilerFour", &BusOnegaraj::SpoilerFour)
        .Field("SpoilerFive", &BusOnegaraj::SpoilerFive)
        .Field("SpoilerSix", &BusOnegaraj::SpoilerSix)
        .Field("SpoilerSeven", &BusOnegaraj::SpoilerSeven)
        .Field("LadderOne", &BusOnegaraj::LadderOne)
        .Field("LadderTwo", &BusOnegaraj::LadderTwo)
        .Field("LadderThree", &BusOnegaraj::LadderThree)
        .Field("LadderFour", &BusOnegaraj::LadderFour)
        .Field("LadderFive", &BusOnegaraj::LadderFive)
        .Field("LeftLadderOne", &BusOnegaraj::LeftLadderOne)
        .Field("LeftLadderTwo", &BusOnegaraj::LeftLadderTwo)
        .Field("FlagMesh", &BusOnegaraj::FlagMesh)
        .Field("CarpetMesh", &BusOnegaraj::CarpetMesh)
        .Field("CabinToolOne", &BusOnegaraj::CabinToolOne)
        .Field("CabinToolTwo", &BusOnegaraj::CabinToolTwo)
        .Field("CabintoolThree", &BusOnegaraj::CabintoolThree)
        .Field("CurtainOne", &BusOnegaraj::CurtainOne)
        .Field("CurtainTwo", &BusOnegaraj::CurtainTwo)
        .Field("CurtainThree", &BusOnegaraj::CurtainThree)
        .Field("CurtainFour", &BusOnegaraj::CurtainFour)
        .Field("CurtainFive", &BusOnegaraj::CurtainFive)
        .Field("LadderInOne", &BusOnegaraj::LadderInOne)
        .Field("LadderInTwo", &BusOnegaraj::LadderInTwo)
        .Field("LadderInThree", &BusOnegaraj::LadderInThree)
        .Field("LadderInFour", &BusOnegaraj::LadderInFour)
        .Field("LadderInfive", &BusOnegaraj::LadderInfive)
        .Field("ConducterOne", &BusOnegaraj::ConducterOne)
        .Field("ConducterTwo", &BusOnegaraj::ConducterTwo)
        .Field("BusMat", &BusOnegaraj::BusMat)
        .Field("GlassMat", &BusOnegaraj::GlassMat)
        .Field("LightMat", &BusOnegaraj::LightMat)
        .Field("BusTxtOne", &BusOnegaraj::BusTxtOne)
        .Field("BusTxtTwo", &BusOnegaraj::BusTxtTwo)
        .Field("BusTxtThree", &BusOnegaraj::BusTxtThree)
        .Field("BusTxtFour", &BusOnegaraj::BusTxtFour)
        .Field("BusTxtFive", &BusOnegaraj::BusTxtFive)
        .Field("BusTxtSix", &BusOnegaraj::BusTxtSix)
        .Field("CustomPanel", &BusOnegaraj::CustomPanel)
        .Field("LoadingText", &BusOnegaraj::LoadingText)
        .Field("FLone", &BusOnegaraj::FLone)
        .Field("FLtwo", &BusOnegaraj::FLtwo)
        .Field("FLthree", &BusOnegaraj::FLthree)
        .Field("FLfore", &BusOnegaraj::FLfore)
        .Field("FLfive", &BusOnegaraj::FLfive)
        .Field("FLsix", &BusOnegaraj::FLsix)
        .Field("FLseven", &BusOnegaraj::FLseven)
        .Field("FLeight", &BusOnegaraj::FLeight)
        .Field("FRone", &BusOnegaraj::FRone)
        .Field("FRtwo", &BusOnegaraj::FRtwo)
        .Field("FRthree", &BusOnegaraj::FRthree)
        .Field("FRfour", &BusOnegaraj::FRfour)
        .Field("FRfive", &BusOnegaraj::FRfive)
        .Field("FRsix", &BusOnegaraj::FRsix)
        .Field("FRseven", &BusOnegaraj::FRseven)
        .Field("FReight", &BusOnegaraj::FReight)
        .Field("BLone", &BusOnegaraj::BLone)
        .Field("BLtwo", &BusOnegaraj::BLtwo)
        .Field("BLthree", &BusOnegaraj::BLthree)
        .Field("BLfour", &BusOnegaraj::BLfour)
        .Field("BLfive", &BusOnegaraj::BLfive)
        .Field("BLsix", &BusOnegaraj::BLsix)
        .Field("BLseven", &BusOnegaraj::BLseven)
        .Field("BLeight", &BusOnegaraj::BLeight)
        .Field("BRone", &BusOnegaraj::BRone)
        .Field("BRtwo", &BusOnegaraj::BRtwo)
        .Field("BRthree", &BusOnegaraj::BRthree)
        .Field("BRfour", &BusOnegaraj::BRfour)
        .Field("BRfive", &BusOnegaraj::BRfive)
        .Field("BRsix", &BusOnegaraj::BRsix)
        .Field("BRseven", &BusOnegaraj::BRseven)
        .Field("BReight", &BusOnegaraj::BReight)
        .Field("DashBoardOne", &BusOnegaraj::DashBoardOne)
        .Field("DashBoardTwo", &BusOnegaraj::DashBoardTwo)
        .Field("SteeringWheelOne", &BusOnegaraj::SteeringWheelOne)
        .Field("SteeringWheeltwo", &BusOnegaraj::SteeringWheeltwo)
        .Field("SteeringWheelthree", &BusOnegaraj::SteeringWheelthree)
        .Field("CamOne", &BusOnegaraj::CamOne)
        .Field("CamTwo", &BusOnegaraj::CamTwo)
        .Field("CamThree", &BusOnegaraj::CamThree)
        .Field("CamFour", &BusOnegaraj::CamFour)
        .Field("CamFiveSixSeven", &BusOnegaraj::CamFiveSixSeven)
        .Field("CamEight", &BusOnegaraj::CamEight)
        .Field("CamNine", &BusOnegaraj::CamNine)
        .Field("HbtnOne", &BusOnegaraj::HbtnOne)
        .Field("HbtnTwo", &BusOnegaraj::HbtnTwo)
        .Field("HbtnThree", &BusOnegaraj::HbtnThree)
        .Field("HbtnFour", &BusOnegaraj::HbtnFour)
        .Field("HbtnFive", &BusOnegaraj::HbtnFive)
        .Field("HbtnSix", &BusOnegaraj::HbtnSix)
        .Field("HbtnSeven", &BusOnegaraj::HbtnSeven)
        .Field("HbtnEight", &BusOnegaraj::HbtnEight)
        .Field("HbtnNine", &BusOnegaraj::HbtnNine)
        .Field("HbtnTen", &BusOnegaraj::HbtnTen)
        .Field("HbtnEleven", &BusOnegaraj::HbtnEleven)
        .Field("HbtnTwelwe", &BusOnegaraj::HbtnTwelwe)
        .Field("Face", &BusOnegaraj::Face)
        .Field("Side", &BusOnegaraj::Side)
        .Field("Back", &BusOnegaraj::Back)
        .Field("In", &BusOnegaraj::In)
        .Field("Paint", &BusOnegaraj::Paint)
        .Field("Tire", &BusOnegaraj::Tire)
        .Field("Steering", &BusOnegaraj::Steering)
        .Field("EngineOne", &BusOnegaraj::EngineOne)
        .Field("EngineTwo", &BusOnegaraj::EngineTwo);
    // These are the operations that can be called by name. PickImage and SkinSet pass the names
    // SkinSet, LoadingOver and PaintCheck to Invoke, so those strings have to agree with the ones
    // here.
    c.Op("HudSelect", &BusOnegaraj::HudSelect)
        .Op("MirrorSelect", &BusOnegaraj::MirrorSelect)
        .Op("ShellSelect", &BusOnegaraj::ShellSelect)
        .Op("PeradSelect", &BusOnegaraj::PeradSelect)
        .Op("SunCapSelect", &BusOnegaraj::SunCapSelect)
        .Op("bafarSelect", &BusOnegaraj::bafarSelect)
        .Op("HudRackSelect", &BusOnegaraj::HudRackSelect)
        .Op("DriverLadderSelect", &BusOnegaraj::DriverLadderSelect)
        .Op("BodyKitSelect", &BusOnegaraj::BodyKitSelect)
        .Op("GlassGardSelect", &BusOnegaraj::GlassGardSelect)
        .Op("SpoilerSelect", &BusOnegaraj::SpoilerSelect)
        .Op("LadderSelect", &BusOnegaraj::LadderSelect)
        .Op("LeftLadderSelect", &BusOnegaraj::LeftLadderSelect)
        .Op("FlagSelect", &BusOnegaraj::FlagSelect)
        .Op("CarpetSelect", &BusOnegaraj::CarpetSelect)
        .Op("CabintoolSelect", &BusOnegaraj::CabintoolSelect)
        .Op("CurtainSelect", &BusOnegaraj::CurtainSelect)
        .Op("LadderInSelect", &BusOnegaraj::LadderInSelect)
        .Op("ConducterSelect", &BusOnegaraj::ConducterSelect)
        .Op("TiresSelect", &BusOnegaraj::TiresSelect)
        .Op("DashboardSelect", &BusOnegaraj::DashboardSelect)
        .Op("SteeringWheelsSelect", &BusOnegaraj::SteeringWheelsSelect)
        .Op("PaintSet", &BusOnegaraj::PaintSet)
        .Op("EngineSelect", &BusOnegaraj::EngineSelect)
        .Op("ModifyOff", &BusOnegaraj::ModifyOff)
        .Op("MirrorRightArrow", &BusOnegaraj::MirrorRightArrow)
        .Op("MirrorLeftArrow", &BusOnegaraj::MirrorLeftArrow)
        .Op("ShellRightBtn", &BusOnegaraj::ShellRightBtn)
        .Op("ShellLeftBtn", &BusOnegaraj::ShellLeftBtn)
        .Op("PeradRightBtn", &BusOnegaraj::PeradRightBtn)
        .Op("PeradLeftBtn", &BusOnegaraj::PeradLeftBtn)
        .Op("SunCapRightArrowBtn", &BusOnegaraj::SunCapRightArrowBtn)
        .Op("SunCapLeftArrowBtn", &BusOnegaraj::SunCapLeftArrowBtn)
        .Op("BafarRightbtn", &BusOnegaraj::BafarRightbtn)
        .Op("BafarLeftbtn", &BusOnegaraj::BafarLeftbtn)
        .Op("HudRackRightbtn", &BusOnegaraj::HudRackRightbtn)
        .Op("HudRackLeftbtn", &BusOnegaraj::HudRackLeftbtn)
        .Op("DriveLadderRightBtn", &BusOnegaraj::DriveLadderRightBtn)
        .Op("DriveLadderLeftBtn", &BusOnegaraj::DriveLadderLeftBtn)
        .Op("BodyKitRightBtn", &BusOnegaraj::BodyKitRightBtn)
        .Op("BodyKitLeftBtn", &BusOnegaraj::BodyKitLeftBtn)
        .Op("GlassGardRightbtn", &BusOnegaraj::GlassGardRightbtn)
        .Op("GlassGardLeftbtn", &BusOnegaraj::GlassGardLeftbtn)
        .Op("SpoilerRightbtn", &BusOnegaraj::SpoilerRightbtn)
        .Op("SpoilerLeftbtn", &BusOnegaraj::SpoilerLeftbtn)
        .Op("LadderRightBtn", &BusOnegaraj::LadderRightBtn)
        .Op("LadderLeftbtn", &BusOnegaraj::LadderLeftbtn)
        .Op("LeftLadderRightbtn", &BusOnegaraj::LeftLadderRightbtn)
        .Op("LeftLadderLefttbtn", &BusOnegaraj::LeftLadderLefttbtn)
        .Op("CabintoolRightBtn", &BusOnegaraj::CabintoolRightBtn)
        .Op("CabintoolLeftBtn", &BusOnegaraj::CabintoolLeftBtn)
        .Op("CurtainRightBtn", &BusOnegaraj::CurtainRightBtn)
        .Op("CurtainLeftBtn", &BusOnegaraj::CurtainLeftBtn)
        .Op("LadderInRightBtn", &BusOnegaraj::LadderInRightBtn)
        .Op("LadderInLeftBtn", &BusOnegaraj::LadderInLeftBtn)
        .Op("ConducterRightBtn", &BusOnegaraj::ConducterRightBtn)
        .Op("ConducterLeftBtn", &BusOnegaraj::ConducterLeftBtn)
        .Op("TiresRightBtn", &BusOnegaraj::TiresRightBtn)
        .Op("TiresLeftBtn", &BusOnegaraj::TiresLeftBtn)
        .Op("SteeringWheelrightBtn", &BusOnegaraj::SteeringWheelrightBtn)
        .Op("SteeringWheelLeftBtn", &BusOnegaraj::SteeringWheelLeftBtn)
        .Op("PaintRightBtn", &BusOnegaraj::PaintRightBtn)
        .Op("PaintLeftBtn", &BusOnegaraj::PaintLeftBtn)
        .Op("HudBtn", &BusOnegaraj::HudBtn)
        .Op("FlagBtn", &BusOnegaraj::FlagBtn)
        .Op("CarpetBtn", &BusOnegaraj::CarpetBtn)
        .Op("DashBoardBtn", &BusOnegaraj::DashBoardBtn)
        .Op("EngineBtn", &BusOnegaraj::EngineBtn)
        .Op("HudLightCheck", &BusOnegaraj::HudLightCheck)
        .Op("MirrorCheck", &BusOnegaraj::MirrorCheck)
        .Op("ShellCheck", &BusOnegaraj::ShellCheck)
        .Op("PeradCheck", &BusOnegaraj::PeradCheck)
        .Op("SunCapCheck", &BusOnegaraj::SunCapCheck)
        .Op("BafarCheck", &BusOnegaraj::BafarCheck)
        .Op("HudRackCheck", &BusOnegaraj::HudRackCheck)
        .Op("DriveLadderCheck", &BusOnegaraj::DriveLadderCheck)
        .Op("BodyKitCheck", &BusOnegaraj::BodyKitCheck)
        .Op("GlassGardCheck", &BusOnegaraj::GlassGardCheck)
        .Op("SpoilerCheck", &BusOnegaraj::SpoilerCheck)
        .Op("LadderCheck", &BusOnegaraj::LadderCheck)
        .Op("LeftLadderCheck", &BusOnegaraj::LeftLadderCheck)
        .Op("FlagCheck", &BusOnegaraj::FlagCheck)
        .Op("CarpetCheck", &BusOnegaraj::CarpetCheck)
        .Op("CabinToolChack", &BusOnegaraj::CabinToolChack)
        .Op("CurtainCheck", &BusOnegaraj::CurtainCheck)
        .Op("LadderInCheck", &BusOnegaraj::LadderInCheck)
        .Op("ConducterCheck", &BusOnegaraj::ConducterCheck)
        .Op("TiresCheck", &BusOnegaraj::TiresCheck)
        .Op("DashbordCheck", &BusOnegaraj::DashbordCheck)
        .Op("SteeringCheck", &BusOnegaraj::SteeringCheck)
        .Op("PaintCheck", &BusOnegaraj::PaintCheck)
        .Op("EngineCheck", &BusOnegaraj::EngineCheck)
        .Op("PickImage", &BusOnegaraj::PickImage)
        .Op("SkinSet", &BusOnegaraj::SkinSet)
        .Op("LoadingOver", &BusOnegaraj::LoadingOver)
        .Op("SkinReset", &BusOnegaraj::SkinReset)
        .Op("CustomPanelbtn", &BusOnegaraj::CustomPanelbtn)
        .Op("oneHornBtn", &BusOnegaraj::oneHornBtn)
        .Op("twoHornBtn", &BusOnegaraj::twoHornBtn)
        .Op("threeHornBtn", &BusOnegaraj::threeHornBtn)
        .Op("fourHornBtn", &BusOnegaraj::fourHornBtn)
        .Op("fiveHornBtn", &BusOnegaraj::fiveHornBtn)
        .Op("sixHornBtn", &BusOnegaraj::sixHornBtn)
        .Op("sevenHornBtn", &BusOnegaraj::sevenHornBtn)
        .Op("eightHornBtn", &BusOnegaraj::eightHornBtn)
        .Op("nineHornBtn", &BusOnegaraj::nineHornBtn)
        .Op("tenHornBtn", &BusOnegaraj::tenHornBtn)
        .Op("elevenHornBtn", &BusOnegaraj::elevenHornBtn)
        .Op("twelweHornBtn", &BusOnegaraj::twelweHornBtn)
        .Op("OneHornCheck", &BusOnegaraj::OneHornCheck)
        .Op("TwoHornCheck", &BusOnegaraj::TwoHornCheck)
        .Op("ThreeHornCheck", &BusOnegaraj::ThreeHornCheck)
        .Op("CamCall", &BusOnegaraj::CamCall);
}

// The checks read the store themselves, so they do not need ReadStore to run first. Together they
// cover all 24 categories and the three horn slots. ReadStore afterwards also fills PaintPath,
// which PaintCheck reads only when the custom livery is chosen.
void BusOnegaraj::Start() {
    for (auto check : kStartChecks) (this->*check)();
    ReadStore();
}

// Only the shared values are refreshed here, not the model: a choice stored by other code shows on
// the bus when its check next runs. A shared value changed without storing it is overwritten at
// the next frame, which is why the buttons store at once.
void BusOnegaraj::Update() {
    ReadStore();
}

// The shared choices follow the store, so other scenes see what was stored last.
void BusOnegaraj::ReadStore() {
    // The loop starts at 1 because row 0 has a null choice pointer.
    const auto& table = Categories();
    for (std::size_t n = 1; n < table.size(); ++n) *table[n].choice = Prefs().GetInt(table[n].key);
    PaintPath = Prefs().GetString("PaintPath");
    // The horn slots have their own table, so the loop over the categories does not reach them.
    for (const HornSlot& s : kHornSlots) *s.horn = Prefs().GetInt(s.key);
}

// Right (+1) or left (-1): cyclic within the choices; the custom livery goes back to the
// first built-in one; anything else starts at the category's fresh choice.
void BusOnegaraj::Step(int category, int by) {
    // The category is used as an index without a range test.
    const Category& c = Categories()[category];
    // The step starts from the shared value, which Update has brought level with the store, while
    // Apply below reads the store itself.
    int now = *c.choice;
    // Taking mirrors with 5 choices, right from 5 gives (4 + 1 + 5) % 5 + 1 = 1, and left from 1
    // gives (0 - 1 + 5) % 5 + 1 = 5. Adding `choices` matters for the left arrow, since % on a
    // negative number gives a negative or zero result in C++. The custom livery is tested first;
    // as a value outside the choices it would otherwise become the fresh choice, 2, not 1.
    int next;
    if (category == kPaint && now == kCustomLivery)
        next = 1;
    else if (now >= 1 && now <= c.choices)
        next = (now - 1 + by + c.choices) % c.choices + 1;
    else
        next = c.fresh;
    *c.choice = next;
    // Stored before Apply is called, because Apply reads the store and would otherwise put the old
    // choice back in the shared value and on the bus.
    Prefs().SetInt(c.key, next);
    // For the paint category this ends in PaintCheck, so the livery arrows need no branch of their
    // own.
    Apply(category);
}

// Two-state categories: 2 becomes 1, anything else 2.
void BusOnegaraj::Toggle(int category) {
    // There is no range test, so a 0 becomes 2 like a 1 does. A category with more than two
    // choices would never get past the second.
    const Category& c = Categories()[category];
    *c.choice = *c.choice == 2 ? 1 : 2;
    // As in Step, the store has to be written before Apply reads it.
    Prefs().SetInt(c.key, *c.choice);
    // For the flag, 2 shows the mesh and 1 hides it.
    Apply(category);
}

// Every object of the category is set, shown or hidden, each time.
void BusOnegaraj::Apply(int category) {
    // The Paints row has no variants, so the loop below would change nothing for it.
    if (category == kPaint) return PaintCheck();  // a texture, not objects
    const Category& c = Categories()[category];
    // Read from the store and not from the shared value, so a check gives the right result at
    // scene start, before ReadStore has run.
    int v = Prefs().GetInt(c.key);
    *c.choice = v;
    // For the spoiler, a stored 1 gives 0, the bare bus, and 8 gives variant 7, while a stored 0
    // takes the fallback 0. For the tires, 9 is outside the eight choices and gives variant 2.
    int shown = v >= 1 && v <= c.choices ? v - c.blank : c.fallback;
    // The index counts from 0 and `shown` from 1, so a `shown` of 0 matches nothing and every
    // variant is hidden. An object must not appear in two variants of a row: the later one would
    // decide its state and could hide what the earlier one had just shown.
    for (std::size_t i = 0; i < c.variants.size(); ++i)
        for (Member m : c.variants[i]) (this->*m)->SetActive(static_cast<int>(i) + 1 == shown);
}

// This and the selectors below only note a category in Modify, using its row number in
// Categories(). They neither store anything nor touch the model. The arrow buttons further down
// pass their own category and do not read Modify.
void BusOnegaraj::HudSelect() {
    Modify = 1;
}
void BusOnegaraj::MirrorSelect() {
    Modify = 2;
}
void BusOnegaraj::ShellSelect() {
    Modify = 3;
}
void BusOnegaraj::PeradSelect() {
    Modify = 4;
}
void BusOnegaraj::SunCapSelect() {
    Modify = 5;
}
// Spelt with a small b here and in Describe, unlike the other selectors.
void BusOnegaraj::bafarSelect() {
    Modify = 6;
}
void BusOnegaraj::HudRackSelect() {
    Modify = 7;
}
void BusOnegaraj::DriverLadderSelect() {
    Modify = 8;
}
void BusOnegaraj::BodyKitSelect() {
    Modify = 9;
}
void BusOnegaraj::GlassGardSelect() {
    Modify = 10;
}
void BusOnegaraj::SpoilerSelect() {
    Modify = 11;
}
void BusOnegaraj::LadderSelect() {
    Modify = 12;
}
void BusOnegaraj::LeftLadderSelect() {
    Modify = 13;
}
// The flag and the carpet can be selected like the rest, but they are changed by Toggle and have
// no arrows.
void BusOnegaraj::FlagSelect() {
    Modify = 14;
}
void BusOnegaraj::CarpetSelect() {
    Modify = 15;
}
void BusOnegaraj::CabintoolSelect() {
    Modify = 16;
}
void BusOnegaraj::CurtainSelect() {
    Modify = 17;
}
void BusOnegaraj::LadderInSelect() {
    Modify = 18;
}
void BusOnegaraj::ConducterSelect() {
    Modify = 19;
}
void BusOnegaraj::TiresSelect() {
    Modify = 20;
}
void BusOnegaraj::DashboardSelect() {
    Modify = 21;
}
void BusOnegaraj::SteeringWheelsSelect() {
    Modify = 22;
}
void BusOnegaraj::PaintSet() {
    Modify = kPaint;
}
// CamCall sets the same category itself when the engine's view group is opened.
void BusOnegaraj::EngineSelect() {
    Modify = kEngine;
}
// Row 0 stands for no selection. The choices themselves are left alone.
void BusOnegaraj::ModifyOff() {
    Modify = 0;
}

// The first argument is the row in Categories() and the second the direction. Every mirror choice
// shows a set, so stepping right from 5 goes to the first set with no bare bus in between.
void BusOnegaraj::MirrorRightArrow() {
    Step(2, 1);
}
// From choice 1 this goes to 5, the last mirror set.
void BusOnegaraj::MirrorLeftArrow() {
    Step(2, -1);
}
// The first of the three choices is bare: stepping right goes from nothing to ShellOne, then
// ShellTwo, then back to nothing.
void BusOnegaraj::ShellRightBtn() {
    Step(3, 1);
}
void BusOnegaraj::ShellLeftBtn() {
    Step(3, -1);
}
void BusOnegaraj::PeradRightBtn() {
    Step(4, 1);
}
void BusOnegaraj::PeradLeftBtn() {
    Step(4, -1);
}
// Five choices but four caps: going right from 5 returns to 1 and takes the cap off.
void BusOnegaraj::SunCapRightArrowBtn() {
    Step(5, 1);
}
void BusOnegaraj::SunCapLeftArrowBtn() {
    Step(5, -1);
}
// This row has no bare choice, so one of the nine variants is shown after every step.
void BusOnegaraj::BafarRightbtn() {
    Step(6, 1);
}
void BusOnegaraj::BafarLeftbtn() {
    Step(6, -1);
}
void BusOnegaraj::HudRackRightbtn() {
    Step(7, 1);
}
void BusOnegaraj::HudRackLeftbtn() {
    Step(7, -1);
}
// The operation says DriveLadder while its selector says DriverLadder; both mean category 8.
void BusOnegaraj::DriveLadderRightBtn() {
    Step(8, 1);
}
void BusOnegaraj::DriveLadderLeftBtn() {
    Step(8, -1);
}
void BusOnegaraj::BodyKitRightBtn() {
    Step(9, 1);
}
void BusOnegaraj::BodyKitLeftBtn() {
    Step(9, -1);
}
void BusOnegaraj::GlassGardRightbtn() {
    Step(10, 1);
}
void BusOnegaraj::GlassGardLeftbtn() {
    Step(10, -1);
}
// From choice 8, which shows SpoilerSeven, the next step is 1 and removes the spoiler.
void BusOnegaraj::SpoilerRightbtn() {
    Step(11, 1);
}
void BusOnegaraj::SpoilerLeftbtn() {
    Step(11, -1);
}
void BusOnegaraj::LadderRightBtn() {
    Step(12, 1);
}
void BusOnegaraj::LadderLeftbtn() {
    Step(12, -1);
}
void BusOnegaraj::LeftLadderRightbtn() {
    Step(13, 1);
}
// The doubled t is part of the registered name, so correcting it means changing Describe and
// whatever calls it by that name.
void BusOnegaraj::LeftLadderLefttbtn() {
    Step(13, -1);
}
// The arrow categories go from 13 to 16 because 14 and 15 are changed by FlagBtn and CarpetBtn.
void BusOnegaraj::CabintoolRightBtn() {
    Step(16, 1);
}
void BusOnegaraj::CabintoolLeftBtn() {
    Step(16, -1);
}
void BusOnegaraj::CurtainRightBtn() {
    Step(17, 1);
}
void BusOnegaraj::CurtainLeftBtn() {
    Step(17, -1);
}
// Category 18 is stored apart from Ladder, category 12, and stepping one leaves the other as it
// is.
void BusOnegaraj::LadderInRightBtn() {
    Step(18, 1);
}
void BusOnegaraj::LadderInLeftBtn() {
    Step(18, -1);
}
void BusOnegaraj::ConducterRightBtn() {
    Step(19, 1);
}
void BusOnegaraj::ConducterLeftBtn() {
    Step(19, -1);
}
// One step sets 32 objects: the four of the chosen variant are shown and the other 28 hidden, so
// the corners keep matching wheels.
void BusOnegaraj::TiresRightBtn() {
    Step(20, 1);
}
void BusOnegaraj::TiresLeftBtn() {
    Step(20, -1);
}
// Category 21 is passed over here because DashBoardBtn toggles it.
void BusOnegaraj::SteeringWheelrightBtn() {
    Step(22, 1);
}
void BusOnegaraj::SteeringWheelLeftBtn() {
    Step(22, -1);
}
// The arrows go round liveries 1 to 6 and do not land on the custom one. From the custom livery
// both arrows lead to 1.
void BusOnegaraj::PaintRightBtn() {
    Step(kPaint, 1);
}
// From livery 1 this goes to 6, the last built-in one.
void BusOnegaraj::PaintLeftBtn() {
    Step(kPaint, -1);
}

// The HUD light follows what the model shows, not the stored value.
void BusOnegaraj::HudBtn() {
    // Starting from the object means that a press changes what the player sees, even when the
    // stored number and the model disagree.
    bool shown = HudLightObj->activeSelf();
    HudLightObj->SetActive(!shown);
    // The category has a single choice, 1. A 0 lies outside it and takes the fallback, which hides
    // the light. Toggle would not do here: it turns 0 into 2, which hides the light as well.
    HudLight = shown ? 0 : 1;
    // The key is written out here and must stay equal to the one in the HudLight row, since the
    // check below reads that row's key.
    Prefs().SetInt("HudLight", HudLight);
    // Reads the value just stored and sets the object to the state it already has, so model,
    // shared value and store agree.
    HudLightCheck();
}
// From a stored 0 or 1 the first press shows the flag, and the next hides it by storing 1, the
// bare choice.
void BusOnegaraj::FlagBtn() {
    Toggle(14);
}
void BusOnegaraj::CarpetBtn() {
    Toggle(15);
}
void BusOnegaraj::DashBoardBtn() {
    Toggle(21);
}
// A stored 0 shows EngineOne through the fallback, and Toggle turns it into 2, so the first press
// already changes to EngineTwo.
void BusOnegaraj::EngineBtn() {
    Toggle(kEngine);
}

// This and the checks below put one stored choice on the model without changing the store, so
// running one again gives the same result. Start reaches them through kStartChecks, where a new
// category's check also has to be listed.
void BusOnegaraj::HudLightCheck() {
    Apply(1);
}
// A value outside 1 to 5 shows MirrorSetOne, so the bus is not left without mirrors.
void BusOnegaraj::MirrorCheck() {
    Apply(2);
}
void BusOnegaraj::ShellCheck() {
    Apply(3);
}
void BusOnegaraj::PeradCheck() {
    Apply(4);
}
void BusOnegaraj::SunCapCheck() {
    Apply(5);
}
// A value outside 1 to 9 shows BafarOne.
void BusOnegaraj::BafarCheck() {
    Apply(6);
}
void BusOnegaraj::HudRackCheck() {
    Apply(7);
}
void BusOnegaraj::DriveLadderCheck() {
    Apply(8);
}
void BusOnegaraj::BodyKitCheck() {
    Apply(9);
}
void BusOnegaraj::GlassGardCheck() {
    Apply(10);
}
void BusOnegaraj::SpoilerCheck() {
    Apply(11);
}
void BusOnegaraj::LadderCheck() {
    Apply(12);
}
void BusOnegaraj::LeftLadderCheck() {
    Apply(13);
}
// With a stored 0 or 1 the mesh is hidden; only 2 shows it.
void BusOnegaraj::FlagCheck() {
    Apply(14);
}
void BusOnegaraj::CarpetCheck() {
    Apply(15);
}
// The same spelling, Chack, is used in Describe and kStartChecks.
void BusOnegaraj::CabinToolChack() {
    Apply(16);
}
void BusOnegaraj::CurtainCheck() {
    Apply(17);
}
void BusOnegaraj::LadderInCheck() {
    Apply(18);
}
void BusOnegaraj::ConducterCheck() {
    Apply(19);
}
// The fallback here is the second variant, not the first: a stored 0 shows FLtwo, FRtwo, BLtwo and
// BRtwo.
void BusOnegaraj::TiresCheck() {
    Apply(20);
}
// A value other than 1 or 2 shows DashBoardTwo.
void BusOnegaraj::DashbordCheck() {
    Apply(21);
}
// This row's key is not spelt like its shared value, SteeringWheels, so look it up in the table
// when tracing the stored choice.
void BusOnegaraj::SteeringCheck() {
    Apply(22);
}
void BusOnegaraj::EngineCheck() {
    Apply(kEngine);
}

// One livery picture dresses the body, the glass and the lights (their glow too).
void BusOnegaraj::PaintCheck() {
    // Read afresh because Start calls this before ReadStore and Invoke calls it after a delay in
    // which the choice may have changed.
    Paints = Prefs().GetInt("Paints");
    // In choice order, so livery n is at index n - 1.
    const TextureRef builtIn[] = {BusTxtOne,  BusTxtTwo,  BusTxtThree,
                                  BusTxtFour, BusTxtFive, BusTxtSix};
    // The starting value covers livery 1 and any number that neither branch below accepts, such as
    // 0 or 8.
    Texture* livery = BusTxtOne.get();
    // Livery 6 takes index 5, BusTxtSix. The range has to stay within the array, so another
    // built-in livery needs a change both here and in the row's choice count.
    if (Paints >= 2 && Paints <= 6) {
        livery = builtIn[Paints - 1].get();
    } else if (Paints == kCustomLivery) {
        // Taken from the store again because at scene start the shared path may not have been
        // filled yet.
        PaintPath = Prefs().GetString("PaintPath");
        // Until a picture has been picked there is nothing to load: the bus keeps its livery.
        if (PaintPath.get().empty()) return;
        // The store holds a bare path, and the loader is given it as a file URL.
        livery = engine::LoadPictureTexture("file:///" + PaintPath.get());
        // Both early returns come before any material is touched, so the body, glass and lights
        // are not left with different pictures. The stored choice stays custom, and the next check
        // tries the picture again.
        if (!livery) return;  // logged; the bus keeps the livery it wears
    }
    // All three materials take the same texture, so the built-in and picked pictures need one
    // layout that fits the body, the glass and the lights.
    BusMat->SetMainTexture(livery);
    GlassMat->SetMainTexture(livery);
    // Without this the lights would go on glowing with the previous livery's picture.
    LightMat->emissionMap = livery;
    LightMat->SetMainTexture(livery);
}

// After the request, SkinSet runs at 1 second, PaintCheck half a second after it, at 1.5, and
// LoadingOver at 3. The custom livery is therefore stored even if the player has not chosen by
// then; with an older path in the store, that older picture goes on first.
void BusOnegaraj::PickImage(int /*maxSize*/) {
    // The gallery drops the answer when this scene has gone, so `this` is still here.
    PickLiveryImage("PaintPath", [this](const std::string& path) {
        // This changes only the shared value. PaintCheck takes the path from the store, under the
        // key handed to the picker, so both places must use the same key.
        PaintPath = path;
        // A player who takes longer than the chain below to choose would otherwise not see the
        // picture until the garage opens again: once the switch is on, it goes on at once.
        if (Paints == kCustomLivery) Invoke("PaintCheck", 0);
    });
    // Hidden again by LoadingOver at a fixed time, not when a picture has loaded.
    LoadingText->SetActive(true);
    // The chain counts from the request and does not wait for the player's pick.
    Invoke("SkinSet", 1);
    // Has to stay later than the 1.5 seconds at which PaintCheck runs, or the text would vanish
    // before the livery changes.
    Invoke("LoadingOver", 3);
}

// Storing the value makes the custom livery last into later scene starts, and keeps Update from
// setting the shared value back.
void BusOnegaraj::SkinSet() {
    Paints = kCustomLivery;
    Prefs().SetInt("Paints", kCustomLivery);
    // The picture is put on half a second later, not in this call.
    Invoke("PaintCheck", 0.5f);
}

// Only the text is switched; the livery does not depend on this step.
void BusOnegaraj::LoadingOver() {
    LoadingText->SetActive(false);
}

// The picked path stays in the store, so a later SkinSet can bring the same picture back. There is
// nothing to wait for with a built-in texture, so PaintCheck is called directly.
void BusOnegaraj::SkinReset() {
    Paints = 1;
    Prefs().SetInt("Paints", 1);
    PaintCheck();
}

// The panel's own active flag is the only record of its state; nothing is stored.
void BusOnegaraj::CustomPanelbtn() {
    CustomPanel->SetActive(!CustomPanel->activeSelf());
}

void BusOnegaraj::HornBtn(int button) {
    // Buttons run from 1 to 12. Button 7 gives slot 6 / 4 = 1, the second row, and position 6 % 4
    // + 1 = 3, so twoHorn becomes 3 and HbtnSeven is marked. A 13 would index past the three rows.
    int slot = (button - 1) / 4;
    const HornSlot& s = kHornSlots[slot];
    *s.horn = (button - 1) % 4 + 1;
    // HornCheck reads the store, so the new horn must be there before the call.
    Prefs().SetInt(s.key, *s.horn);
    HornCheck(slot);
}

// The slot counts from 0 to 2, unlike the buttons and the names of the checks.
void BusOnegaraj::HornCheck(int slot) {
    const HornSlot& s = kHornSlots[slot];
    int horn = Prefs().GetInt(s.key);
    *s.horn = horn;
    // The fallback changes the mark and not the value: with a stored 0, the second slot marks
    // HbtnSeven while twoHorn stays 0.
    int marked = horn >= 1 && horn <= 4 ? horn : s.fallback;
    // `marked` is between 1 and 4, so exactly one of the slot's four highlights is on afterwards.
    for (int i = 0; i < 4; ++i) (this->*s.highlights[i])->SetActive(i + 1 == marked);
}

// These handlers pass the button number counted across all slots; HornBtn splits it into slot and
// position.
void BusOnegaraj::oneHornBtn() {
    HornBtn(1);
}
void BusOnegaraj::twoHornBtn() {
    HornBtn(2);
}
void BusOnegaraj::threeHornBtn() {
    HornBtn(3);
}
void BusOnegaraj::fourHornBtn() {
    HornBtn(4);
}
// The first button of the second slot: it stores 1 in twoHorn, not 5.
void BusOnegaraj::fiveHornBtn() {
    HornBtn(5);
}
void BusOnegaraj::sixHornBtn() {
    HornBtn(6);
}
void BusOnegaraj::sevenHornBtn() {
    HornBtn(7);
}
void BusOnegaraj::eightHornBtn() {
    HornBtn(8);
}
// The first button of the third slot, storing 1 in threeHorn.
void BusOnegaraj::nineHornBtn() {
    HornBtn(9);
}
void BusOnegaraj::tenHornBtn() {
    HornBtn(10);
}
void BusOnegaraj::elevenHornBtn() {
    HornBtn(11);
}
// The last button: slot 11 / 4 = 2 and position 11 % 4 + 1 = 4.
void BusOnegaraj::twelweHornBtn() {
    HornBtn(12);
}
// Slot one is row 0, so each of these three checks passes one less than its name says.
void BusOnegaraj::OneHornCheck() {
    HornCheck(0);
}
void BusOnegaraj::TwoHornCheck() {
    HornCheck(1);
}
void BusOnegaraj::ThreeHornCheck() {
    HornCheck(2);
}

// The group comes from GaragManager, so MainBtnType has to be set before this is called.
void BusOnegaraj::CamCall() {
    int group = GaragManager::MainBtnType;
    CameraMod = group;
    // Group 1 takes entry 0 and group 9 entry 8. The bounds come from the table's size, so an
    // added group is accepted without a change here.
    const ViewGroup& g = group >= 1 && group <= static_cast<int>(std::size(kViewGroups))
                             ? kViewGroups[group - 1]
                             : kOtherGroup;
    // Comparing pointers to members, not objects, finds the group's camera; it is switched on and
    // the other six off.
    for (Member cam : kCameras) (this->*cam)->SetActive(cam == g.camera);
    // A null panel equals none in the list, so groups 6 and 7 hide them all.
    for (Member panel : kPanels) (this->*panel)->SetActive(panel == g.panel);
    // Only group 6 has a number here. The other groups keep the category selected earlier.
    if (g.selects) Modify = g.selects;
}

}  // namespace game
