/*
 * Drives the garage's button bar by turning presses into calls on the BusOnegaraj object of the
 * scene. A group button writes the shared MainBtnType, and Update keeps deriving the panels and
 * highlights from that number. An arrow key reads the category from BusOnegaraj::Modify and looks
 * up the catalogue method for it in kArrows. A horn button plays its own source, stops the others
 * and calls the matching entry of kHornButtons. The catalogue is looked up afresh on each press,
 * and its part of the work is skipped when none is found.
 */
#include "garage/GaragManager.h"

#include <array>
#include <iterator>

#include "garage/BusOnegaraj.h"

namespace game {
namespace {

using Op = void (BusOnegaraj::*)();

// What each arrow key calls on the catalogue, by category number (entry 0: none selected).
// The toggle categories flip with either key.
struct ArrowPair {
    // Arrow picks one of the two by the key pressed and calls it on the catalogue it found. Entry
    // order matters, since the category number is used directly as the index.
    Op right, left;
};
// Tables of member-function pointers are std::arrays: the undefined-behaviour sanitizer
// misreads the index of a plain array of them.
const std::array<ArrowPair, 25> kArrows = {{
    {nullptr, nullptr},
    {&BusOnegaraj::HudBtn, &BusOnegaraj::HudBtn},
    {&BusOnegaraj::MirrorRightArrow, &BusOnegaraj::MirrorLeftArrow},
    {&BusOnegaraj::ShellRightBtn, &BusOnegaraj::ShellLeftBtn},
    {&BusOnegaraj::PeradRightBtn, &BusOnegaraj::PeradLeftBtn},
    {&BusOnegaraj::SunCapRightArrowBtn, &BusOnegaraj::SunCapLeftArrowBtn},
    {&BusOnegaraj::BafarRightbtn, &BusOnegaraj::BafarLeftbtn},
    {&BusOnegaraj::HudRackRightbtn, &BusOnegaraj::HudRackLeftbtn},
    {&BusOnegaraj::DriveLadderRightBtn, &BusOnegaraj::DriveLadderLeftBtn},
    {&BusOnegaraj::BodyKitRightBtn, &BusOnegaraj::BodyKitLeftBtn},
    {&BusOnegaraj::GlassGardRightbtn, &BusOnegaraj::GlassGardLeftbtn},
    {&BusOnegaraj::SpoilerRightbtn, &BusOnegaraj::SpoilerLeftbtn},
    {&BusOnegaraj::LadderRightBtn, &BusOnegaraj::LadderLeftbtn},
    {&BusOnegaraj::LeftLadderRightbtn, &BusOnegaraj::LeftLadderLefttbtn},
    {&BusOnegaraj::FlagBtn, &BusOnegaraj::FlagBtn},
    {&BusOnegaraj::CarpetBtn, &BusOnegaraj::CarpetBtn},
    {&BusOnegaraj::CabintoolRightBtn, &BusOnegaraj::CabintoolLeftBtn},
    {&BusOnegaraj::CurtainRightBtn, &BusOnegaraj::CurtainLeftBtn},
    {&BusOnegaraj::LadderInRightBtn, &BusOnegaraj::LadderInLeftBtn},
    {&BusOnegaraj::ConducterRightBtn, &BusOnegaraj::ConducterLeftBtn},
    {&BusOnegaraj::TiresRightBtn, &BusOnegaraj::TiresLeftBtn},
    {&BusOnegaraj::DashBoardBtn, &BusOnegaraj::DashBoardBtn},
    {&BusOnegaraj::SteeringWheelrightBtn, &BusOnegaraj::SteeringWheelLeftBtn},
    {&BusOnegaraj::PaintRightBtn, &BusOnegaraj::PaintLeftBtn},
    {&BusOnegaraj::EngineBtn, &BusOnegaraj::EngineBtn},
}};
// The highest valid category: 25 entries less the empty entry 0 gives 24. It follows the table's
// size, so an entry added at the end is accepted by Arrow at once.
constexpr int kCategories = static_cast<int>(kArrows.size()) - 1;

// The horn buttons of the catalogue, in horn order: 1-4 slot one, 5-8 slot two, 9-12 three.
const std::array<Op, 12> kHornButtons = {
    &BusOnegaraj::oneHornBtn,   &BusOnegaraj::twoHornBtn,    &BusOnegaraj::threeHornBtn,
    &BusOnegaraj::fourHornBtn,  &BusOnegaraj::fiveHornBtn,   &BusOnegaraj::sixHornBtn,
    &BusOnegaraj::sevenHornBtn, &BusOnegaraj::eightHornBtn,  &BusOnegaraj::nineHornBtn,
    &BusOnegaraj::tenHornBtn,   &BusOnegaraj::elevenHornBtn, &BusOnegaraj::twelweHornBtn,
};

// These two numbers must equal what Horn and Engine pass to Group, or the panels would open for
// another button.
constexpr int kHornGroup = 7;
constexpr int kEngineGroup = 6;
// The delay Save hands to Invoke before Saved runs.
constexpr float kSaveDelay = 5;

}  // namespace

// Ties each name to its member. The names repeat the members' spelling, as in "HornForPlay" and
// "HornTwelwePlay", so renaming a member calls for care with whatever refers to it by string.
void GaragManager::Describe(ClassInfo<GaragManager>& c) {
    c.Field("Mod", &GaragManager::Mod)
        .Field("BOne", &GaragManager::BOne)
        .Field("BTwo", &GaragManager::BTwo)
        .Field("BThree", &GaragManager::BThree)
        .Field("BFour", &GaragManager::BFour)
        .Field("BFive", &GaragManager::BFive)
        .Field("BSix", &GaragManager::BSix)
        .Field("BSeven", &GaragManager::BSeven)
        .Field("BEight", &GaragManager::BEight)
        .Field("BNine", &GaragManager::BNine)
        .Field("HornPanel", &GaragManager::HornPanel)
        .Field("EnginePanel", &GaragManager::EnginePanel)
        .Field("HornOne", &GaragManager::HornOne)
        .Field("HornTwo", &GaragManager::HornTwo)
        .Field("HornThree", &GaragManager::HornThree)
        .Field("HornFour", &GaragManager::HornFour)
        .Field("HornFive", &GaragManager::HornFive)
        .Field("HornSix", &GaragManager::HornSix)
        .Field("HornSeven", &GaragManager::HornSeven)
        .Field("HornEight", &GaragManager::HornEight)
        .Field("HornNine", &GaragManager::HornNine)
        .Field("HornTen", &GaragManager::HornTen)
        .Field("HornEleven", &GaragManager::HornEleven)
        .Field("HornTwelwe", &GaragManager::HornTwelwe)
        .Field("LoadingPanel", &GaragManager::LoadingPanel)
        .Field("SaveTxt", &GaragManager::SaveTxt)
        .Field("SaveBtn", &GaragManager::SaveBtn)
        .Field("LoadingAnim", &GaragManager::LoadingAnim);
    // "Saved" is listed among the button methods because Save asks for it by that name through
    // Invoke.
    c.Op("Face", &GaragManager::Face)
        .Op("Side", &GaragManager::Side)
        .Op("Back", &GaragManager::Back)
        .Op("Dash", &GaragManager::Dash)
        .Op("Paint", &GaragManager::Paint)
        .Op("Engine", &GaragManager::Engine)
        .Op("Horn", &GaragManager::Horn)
        .Op("Tire", &GaragManager::Tire)
        .Op("Steering", &GaragManager::Steering)
        .Op("RightArrowKey", &GaragManager::RightArrowKey)
        .Op("LeftArrowKey", &GaragManager::LeftArrowKey)
        .Op("HornOnePlay", &GaragManager::HornOnePlay)
        .Op("HornTwoPlay", &GaragManager::HornTwoPlay)
        .Op("HornThreePlay", &GaragManager::HornThreePlay)
        .Op("HornForPlay", &GaragManager::HornForPlay)
        .Op("HornFivePlay", &GaragManager::HornFivePlay)
        .Op("HornSixPlay", &GaragManager::HornSixPlay)
        .Op("HornSevenPlay", &GaragManager::HornSevenPlay)
        .Op("HornEightPlay", &GaragManager::HornEightPlay)
        .Op("HornNinePlay", &GaragManager::HornNinePlay)
        .Op("HornTenPlay", &GaragManager::HornTenPlay)
        .Op("HornElevenPlay", &GaragManager::HornElevenPlay)
        .Op("HornTwelwePlay", &GaragManager::HornTwelwePlay)
        .Op("Save", &GaragManager::Save)
        .Op("Saved", &GaragManager::Saved)
        .Op("MainMenu", &GaragManager::MainMenu);
}

// MainBtnType outlives the scene, so a garage opened again with group 7 still chosen shows its
// horn panel and highlight from the start.
void GaragManager::Start() {
    HornPanel->SetActive(MainBtnType == kHornGroup);
    Highlights();
}

// The panels are set from MainBtnType on every update, so Group has only to change the number and
// needs no panel code of its own.
void GaragManager::Update() {
    HornPanel->SetActive(MainBtnType == kHornGroup);
    EnginePanel->SetActive(MainBtnType == kEngineGroup);
    Highlights();
}

// The highlight of the chosen group; none before a group is chosen.
void GaragManager::Highlights() {
    // The position in this array is the group number less one, so the order must stay that of the
    // numbers passed to Group.
    const ObjectRef* marks[] = {&BOne, &BTwo,   &BThree, &BFour, &BFive,
                                &BSix, &BSeven, &BEight, &BNine};
    // With MainBtnType 3 only index 2, BThree, is switched on. With 0 no index matches and all
    // nine go off.
    for (int i = 0; i < static_cast<int>(std::size(marks)); ++i)
        (*marks[i])->SetActive(i + 1 == MainBtnType);
}

// A new group clears the selected category, then shows the group's camera and part panel.
void GaragManager::Group(int group) {
    // Written before the catalogue is looked up, so the highlights and panels change even when
    // there is no catalogue in the scene.
    MainBtnType = group;
    if (BusOnegaraj* garage = engine::FindObjectOfType<BusOnegaraj>()) {
        garage->ModifyOff();
        garage->CamCall();
    }
}

// The nine group buttons differ only in the number passed, which is also the position of their
// highlight in Highlights.
void GaragManager::Face() {
    Group(1);
}
void GaragManager::Side() {
    Group(2);
}
void GaragManager::Back() {
    Group(3);
}
void GaragManager::Dash() {
    Group(4);
}
void GaragManager::Paint() {
    Group(5);
}
void GaragManager::Engine() {
    Group(6);
}
void GaragManager::Horn() {
    Group(7);
}
void GaragManager::Tire() {
    Group(8);
}
void GaragManager::Steering() {
    Group(9);
}

void GaragManager::Arrow(bool right) {
    // Copied on each press, so the arrows act on the category selected at that moment. Mod is
    // overwritten even when the press then does nothing.
    Mod = BusOnegaraj::Modify;
    // This keeps the index inside the table and away from entry 0, whose null member pointers must
    // not be called. The accepted range is 1 to 24.
    if (Mod < 1 || Mod > kCategories) return;  // no category selected
    BusOnegaraj* garage = engine::FindObjectOfType<BusOnegaraj>();
    if (!garage) return;
    (garage->*(right ? kArrows[Mod].right : kArrows[Mod].left))();
}

// Both keys share Arrow; the flag only chooses the column of kArrows.
void GaragManager::RightArrowKey() {
    Arrow(true);
}
void GaragManager::LeftArrowKey() {
    Arrow(false);
}

// Only one horn sounds at a time; the press also stores it in its slot.
void GaragManager::HornPlay(int horn) {
    // Same order as kHornButtons, so one number selects both the sound and the button method. Horn
    // 5 plays HornFive at index 4 and then calls fiveHornBtn, also at index 4.
    const AudioRef* sources[] = {&HornOne,  &HornTwo, &HornThree,  &HornFour,
                                 &HornFive, &HornSix, &HornSeven,  &HornEight,
                                 &HornNine, &HornTen, &HornEleven, &HornTwelwe};
    for (int i = 0; i < static_cast<int>(std::size(sources)); ++i) {
        // The chosen source is played without a Stop first, while the other eleven are stopped
        // whether or not they were sounding.
        if (i + 1 == horn)
            (*sources[i])->Play();
        else
            (*sources[i])->Stop();
    }
    // The preview has already started by now, so without a catalogue the horn is still heard but
    // nothing is stored.
    if (BusOnegaraj* garage = engine::FindObjectOfType<BusOnegaraj>())
        (garage->*kHornButtons[horn - 1])();
}

// Each horn button passes its 1-based place in the two horn arrays; HornForPlay is number 4.
void GaragManager::HornOnePlay() {
    HornPlay(1);
}
void GaragManager::HornTwoPlay() {
    HornPlay(2);
}
void GaragManager::HornThreePlay() {
    HornPlay(3);
}
void GaragManager::HornForPlay() {
    HornPlay(4);
}
void GaragManager::HornFivePlay() {
    HornPlay(5);
}
void GaragManager::HornSixPlay() {
    HornPlay(6);
}
void GaragManager::HornSevenPlay() {
    HornPlay(7);
}
void GaragManager::HornEightPlay() {
    HornPlay(8);
}
void GaragManager::HornNinePlay() {
    HornPlay(9);
}
void GaragManager::HornTenPlay() {
    HornPlay(10);
}
void GaragManager::HornElevenPlay() {
    HornPlay(11);
}
void GaragManager::HornTwelwePlay() {
    HornPlay(12);
}

// Nothing to write: every choice was stored when it was made.
void GaragManager::Save() {
    // The text and the button give way to the animation, which leaves no save button to press
    // again while the timer runs.
    SaveTxt->SetActive(false);
    SaveBtn->SetActive(false);
    LoadingAnim->SetActive(true);
    // The string must stay equal to the name Describe registers for Saved.
    Invoke("Saved", kSaveDelay);
}

// Runs when the timer set by Save ends, and leaves the garage for the scene with index 0.
void GaragManager::Saved() {
    engine::LoadScene(0);
}

void GaragManager::MainMenu() {
    LoadingPanel->SetActive(true);
}

}  // namespace game
