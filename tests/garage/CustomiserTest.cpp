// The bus dresser of the driving scenes, the customisers of every vehicle and the showroom,
// each on a small scene of tests/fixtures/garage.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/GameTest.h"
#include "app/GameClasses.h"
#include "game/BusLiveryState.h"
#include "game/CompletePanelState.h"
#include "game/Game.h"
#include "game/GaragePartState.h"
#include "game/GarageScriptState.h"
#include "garage/BusCustomize.h"
#include "garage/BusSelectBtn.h"
#include "garage/NewGaraj.h"
#include "garage/TBusModify.h"
#include "garage/TruckCustom.h"
#include "garage/TukParts.h"
#include "garage/VanModify.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Shared.h"
#include "platform/services/StandIns.h"

namespace garagetest {
namespace {

using engine::Engine;
using engine::GameObject;

const std::string kFixtures = std::string(INTERCITY_TEST_FIXTURES) + "/garage/";
const std::string kLivery = kFixtures + "livery.png";
// The texture the fixtures' renderers carry before any painting. Finding it again means that a
// livery was not applied.
const std::string kSceneTexture = "textures/controls/door.png";

// A fixture scene loaded with the game's classes registered, the shared state as at process
// start and an empty store.
class CustomiserScene : public gametest::GameTest {
protected:
    // Loads the fixture and runs its first frame, which starts every behaviour.
    void Load(const std::string& fixture) {
        Engine::Get().LoadSceneFile(kFixtures + fixture, 16);
        Frame();
    }
    // A missing object is reported by name here. EXPECT does not stop the test, so a fixture must
    // hold every name that a test asks for.
    GameObject* Find(const std::string& name) const {
        GameObject* o = Engine::Get().scene()->Find(name);
        EXPECT_NE(o, nullptr) << name;
        return o;
    }
    bool Shown(const std::string& name) const { return Find(name)->activeSelf(); }
    // The flags follow the order of the names, which lets a table write a row of parts as {0, 1,
    // 0}.
    std::vector<bool> Shown(const std::vector<std::string>& names) const {
        std::vector<bool> out;
        for (const std::string& n : names) out.push_back(Shown(n));
        return out;
    }
    // The source of the main texture of the object's renderer ("" for none).
    std::string TextureOf(const std::string& name) const {
        // A renderer without a material or texture gives "", which equals neither the livery's
        // address nor the scene's texture, so it fails both kinds of check.
        auto* r = Find(name)->GetComponent<engine::MeshRenderer>();
        EXPECT_NE(r, nullptr) << name;
        engine::Texture* t = r && r->material() ? r->material()->mainTexture : nullptr;
        return t ? t->source : "";
    }
    // Gives the first behaviour of class T in the scene's list. The object belongs to the scene
    // now loaded, so tests ask for it again after a reload instead of keeping the old reference.
    template <class T>
    T& The() const {
        for (engine::Behaviour* b : Engine::Get().scene()->behaviours)
            if (auto* t = dynamic_cast<T*>(b)) return *t;
        ADD_FAILURE() << "no behaviour of that class in the scene";
        // A reference has to be returned even after the failure is recorded; the static object
        // lives long enough to be referred to.
        static T none;
        return none;
    }
};

// ---- the driving scene's bus dresser ----

const std::vector<std::string> kBusOneLivery = {
    "Bus1Body",       "Bus1BodyInside",  "Bus1Carpet",       "Bus1DriverSeat",
    "Bus1Glass",      "Bus1Seats",       "Bus1OpenDoor",     "Bus1CloseDoor",
    "Bus1SpoilerOne", "Bus1SpoilerTwo",  "Bus1SpoilerThree", "Bus1BumperOne",
    "Bus1BumperTwo",  "Bus1BumperThree", "Bus1BumperFore",   "Bus1BumperFive"};
// Bus two has fewer painted renderers than bus one. The lists name renderers, while kAllParts
// below names the objects that are switched on and off.
const std::vector<std::string> kBusTwoLivery = {
    "Bus2SpoilerOne", "Bus2SpoilerTwo", "Bus2SpoilerThree", "Bus2OpenDoor", "Bus2CloseDoor",
    "Bus2Body",       "Bus2Carpet",     "Bus2DriverSeat",   "Bus2Glass"};

// Every part object of both buses; the fixture shows them all.
const std::vector<std::string> kAllParts = {
    "Bus1BaluGuard",   "Bus1NickelBaluGuard1", "Bus1NickelBaluGuard2",
    "Bus1Bumper1",     "Bus1Bamper2",          "Bus1Bamper3",
    "Bus1Bumper4",     "Bus1Bumper5",          "Bus1Cap1",
    "Bus1Cap2",        "Bus1Ladder1",          "Bus1Ladder2",
    "Bus1Ladder3",     "Bus1GlassGuard1",      "Bus1GlassGuard2",
    "Bus1GlassGuard3", "Bus1Shell1",           "Bus1Shell2",
    "Bus1Spoiler1",    "Bus1Spoiler2",         "Bus1Spoiler3",
    "Bus1Charactors",  "Bus2Spoiler1",         "Bus2Spoiler2",
    "Bus2Spoiler3",    "Bus2Ladder1",          "Bus2Ladder2",
    "Bus2Ladder3",     "Bus2BackBumper1",      "Bus2BackBumper2",
    "Bus2Bamper1",     "Bus2Bamper2",          "Charactores2"};

class ModificatinTest : public CustomiserScene {};

// A code beyond the row does not mean the same for every part. ACapType 3 hides both caps and
// BBackBumperType 3 both back bumpers, but AShelType 3 and BBumpersType 4 leave the row as the
// scene has it. Since the fixture shows all parts, a row of ones means untouched.
TEST_F(ModificatinTest, EachPartTypeSetsItsRowForTheChosenBus) {
    using game::GaragePartState;
    struct Case {
        int bus;
        // A reference to the shared value itself, so the loop can set a different part type in
        // each case with the same line.
        engine::Shared<int>& type;
        int value;
        std::vector<std::string> row;
        std::vector<bool> shown;
    } cases[] = {
        {1,
         GaragePartState::ABaluType,
         2,
         {"Bus1BaluGuard", "Bus1NickelBaluGuard1", "Bus1NickelBaluGuard2"},
         {0, 1, 0}},
        {1,
         GaragePartState::AGlassGuardType,
         3,
         {"Bus1GlassGuard1", "Bus1GlassGuard2", "Bus1GlassGuard3"},
         {0, 0, 1}},
        {1,
         GaragePartState::ABumperType,
         5,
         {"Bus1Bumper1", "Bus1Bamper2", "Bus1Bamper3", "Bus1Bumper4", "Bus1Bumper5"},
         {0, 0, 0, 0, 1}},
        // Outside the table: the scene's own state stays.
        {1,
         GaragePartState::ABumperType,
         6,
         {"Bus1Bumper1", "Bus1Bamper2", "Bus1Bamper3", "Bus1Bumper4", "Bus1Bumper5"},
         {1, 1, 1, 1, 1}},
        {1, GaragePartState::ACharactorsType, 1, {"Bus1Charactors"}, {1}},
        {1, GaragePartState::ACharactorsType, 2, {"Bus1Charactors"}, {0}},
        {1, GaragePartState::ACapType, 1, {"Bus1Cap1", "Bus1Cap2"}, {1, 0}},
        {1, GaragePartState::ACapType, 3, {"Bus1Cap1", "Bus1Cap2"}, {0, 0}},
        {1, GaragePartState::AShelType, 2, {"Bus1Shell1", "Bus1Shell2"}, {0, 1}},
        {1, GaragePartState::AShelType, 3, {"Bus1Shell1", "Bus1Shell2"}, {1, 1}},
        {1,
         GaragePartState::ASpoilerTyppe,
         4,
         {"Bus1Spoiler1", "Bus1Spoiler2", "Bus1Spoiler3"},
         {0, 0, 0}},
        {1,
         GaragePartState::ALadderType,
         1,
         {"Bus1Ladder1", "Bus1Ladder2", "Bus1Ladder3"},
         {1, 0, 0}},
        {2,
         GaragePartState::BSpoilerType,
         4,
         {"Bus2Spoiler1", "Bus2Spoiler2", "Bus2Spoiler3"},
         {0, 0, 0}},
        {2,
         GaragePartState::BLadderType,
         2,
         {"Bus2Ladder1", "Bus2Ladder2", "Bus2Ladder3"},
         {0, 1, 0}},
        {2, GaragePartState::BBackBumperType, 3, {"Bus2BackBumper1", "Bus2BackBumper2"}, {0, 0}},
        {2, GaragePartState::BCharactorsType, 2, {"Charactores2"}, {0}},
        {2, GaragePartState::BBumpersType, 1, {"Bus2Bamper1", "Bus2Bamper2"}, {1, 0}},
        {2, GaragePartState::BBumpersType, 4, {"Bus2Bamper1", "Bus2Bamper2"}, {1, 1}},
        // A part type of the other bus is not applied.
        {2, GaragePartState::ACapType, 3, {"Bus1Cap1", "Bus1Cap2"}, {1, 1}},
        {1,
         GaragePartState::BSpoilerType,
         4,
         {"Bus2Spoiler1", "Bus2Spoiler2", "Bus2Spoiler3"},
         {1, 1, 1}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE("bus " + std::to_string(c.bus) + ", " + c.type.name() + " " +
                     std::to_string(c.value));
        // Without the reset the part types of earlier cases would still be set and would dress the
        // bus as well. The bus and the part type are then set before Load, because its first frame
        // is when the bus is dressed.
        engine::SharedState::ResetAll();
        game::GarageScriptState::BusMod = c.bus;
        c.type = c.value;
        Load("modificatin.json");
        EXPECT_EQ(Shown(c.row), c.shown);
    }
}

TEST_F(ModificatinTest, LiverySwitchPaintsOnlyTheChosenBus) {
    using game::BusLiveryState;
    // A texture taken from a picked file carries its path with this prefix as its source, so the
    // check can tell which picture was painted.
    const std::string address = "file:///" + kLivery;
    struct Case {
        int bus, aType, bType;
        bool busOnePainted, busTwoPainted;
    } cases[] = {
        {1, 1, 1, true, false},  {2, 1, 1, false, true},  {1, 2, 1, false, false},
        {2, 1, 2, false, false}, {1, 0, 0, false, false}, {0, 1, 1, false, false},
        {3, 1, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("BusMod " + std::to_string(c.bus) + ", AType " + std::to_string(c.aType) +
                     ", BType " + std::to_string(c.bType));
        engine::SharedState::ResetAll();
        // Both paths are filled in every case, so only the chosen bus and the two switches decide.
        // A switch of 1 paints; 0 and 2 do not, and one bus's switch has no effect while the other
        // is chosen.
        game::GarageScriptState::BusMod = c.bus;
        BusLiveryState::APath = kLivery;
        BusLiveryState::AType = c.aType;
        BusLiveryState::BPath = kLivery;
        BusLiveryState::BType = c.bType;
        Load("modificatin.json");
        // Both buses are checked in each case, so paint that spills over to the bus not chosen is
        // caught too.
        for (const std::string& r : kBusOneLivery)
            EXPECT_EQ(TextureOf(r), c.busOnePainted ? address : kSceneTexture) << r;
        for (const std::string& r : kBusTwoLivery)
            EXPECT_EQ(TextureOf(r), c.busTwoPainted ? address : kSceneTexture) << r;
    }
}

TEST_F(ModificatinTest, LiveryWithNoPartsStoredChangesOnlyTheTextures) {
    game::GarageScriptState::BusMod = 1;
    game::BusLiveryState::APath = kLivery;
    game::BusLiveryState::AType = 1;
    Load("modificatin.json");
    // No part type has been set, so all of them are at their starting value and must leave every
    // part showing.
    for (const std::string& p : kAllParts) EXPECT_TRUE(Shown(p)) << p;
    engine::Texture* t =
        Find("Bus1Body")->GetComponent<engine::MeshRenderer>()->material()->mainTexture;
    ASSERT_NE(t, nullptr);
    // The source only says which file was named. The width shows that its pixels were read as
    // well.
    EXPECT_EQ(t->width, 96) << "the picture's pixels";
}

TEST_F(ModificatinTest, AnUnreadablePictureKeepsTheSceneTexturesAndIsLogged) {
    std::vector<std::string> errors;
    // The listener writes into a local vector by reference, so it must be removed before the test
    // returns; otherwise a later log line would reach a vector that no longer exists.
    int listener = engine::Log::AddListener([&](engine::LogLevel level, const std::string& line) {
        if (level == engine::LogLevel::Error) errors.push_back(line);
    });
    // A picture that is not there. The engine names a failed file once until it changes, so
    // each run asks for a name not asked for before.
    static int run = 0;
    game::GarageScriptState::BusMod = 2;
    game::BusLiveryState::BPath = kFixtures + "no_such_livery_" + std::to_string(++run) + ".png";
    game::BusLiveryState::BType = 1;
    Load("modificatin.json");
    engine::Log::RemoveListener(listener);
    for (const std::string& r : kBusTwoLivery) EXPECT_EQ(TextureOf(r), kSceneTexture) << r;
    // Only the presence of an error is required, not a count, since nine renderers ask for the
    // same missing picture.
    EXPECT_FALSE(errors.empty());
}

TEST_F(ModificatinTest, NoBusChosenDressesNothingWhateverIsStored) {
    using game::GaragePartState;
    for (int bus : {0, 3}) {
        SCOPED_TRACE(bus);
        engine::SharedState::ResetAll();
        game::GarageScriptState::BusMod = bus;
        // The value 2 makes a visible change where the bus is chosen: ABaluType 2 leaves one guard
        // of three and BCharactorsType 2 hides the figures. An unchanged scene therefore shows
        // that the bus number alone held everything back.
        for (engine::Shared<int>* t :
             {&GaragePartState::ABaluType, &GaragePartState::ACapType,
              &GaragePartState::ASpoilerTyppe, &GaragePartState::BSpoilerType,
              &GaragePartState::BBumpersType, &GaragePartState::BCharactorsType})
            *t = 2;
        Load("modificatin.json");
        for (const std::string& p : kAllParts) EXPECT_TRUE(Shown(p)) << p;
    }
}

// ---- the showroom ----

const std::vector<std::string> kModels = {"Bus", "Truck", "Wheel", "BusTwo", "Van"};
// One panel for each vehicle in the order of kModels, then the two lock panels that stand in for
// the second bus and the van.
const std::vector<std::string> kPanels = {"BusPanel", "TruckPanel", "WeelPanel", "BusTwoPanel",
                                          "VanPanel", "BusLocked",  "VanLocked"};
// Three views for each of the first three vehicles. The second bus and the van have none, which is
// why some cases further down expect an empty list.
const std::vector<std::string> kViews = {"BusFront",   "BusSide",    "BusBack",
                                         "TruckFront", "TruckSide",  "TruckBack",
                                         "WheelFront", "WheelSidel", "WheelBack"};

class NewGarajTest : public CustomiserScene {
protected:
    // Looked up again on each call, so it stays right in tests that load the showroom several
    // times.
    game::NewGaraj& Showroom() { return The<game::NewGaraj>(); }
    // The one shown model, or "" when not exactly one is.
    std::string ShownModel() {
        // Counting guards against a lucky match: with two models shown the last name found would
        // look correct, so any count but one gives "".
        std::string out;
        int n = 0;
        for (const std::string& m : kModels)
            if (Shown(m)) out = m, ++n;
        return n == 1 ? out : "";
    }
    // Returns names instead of flags, so a failed comparison prints which panels were showing.
    std::vector<std::string> ShownOf(const std::vector<std::string>& names) {
        std::vector<std::string> out;
        for (const std::string& n : names)
            if (Shown(n)) out.push_back(n);
        return out;
    }
};

TEST_F(NewGarajTest, OpensOnTheBusSeenFromTheSide) {
    Load("showroom.json");
    // The expected flags are wrapped in parentheses because the preprocessor would otherwise split
    // the braced list at its commas and pass the macro too many arguments.
    EXPECT_EQ(Shown(std::vector<std::string>{"FrontCam", "SideCam", "BackCam"}),
              (std::vector<bool>{false, true, false}));
    EXPECT_EQ(ShownModel(), "Bus");
    EXPECT_EQ(ShownOf(kPanels), std::vector<std::string>{"BusPanel"});
    EXPECT_EQ(ShownOf(kViews), std::vector<std::string>{"BusSide"});
}

TEST_F(NewGarajTest, ArrowsGoRoundTheRingOfFive) {
    Load("showroom.json");
    const std::vector<std::string> right = {"Truck", "Wheel", "BusTwo", "Van", "Bus"};
    for (const std::string& m : right) {
        Showroom().RightArrow();
        EXPECT_EQ(ShownModel(), m);
    }
    // The left turn starts where the right turn ended, back on the bus, so its first step crosses
    // the end of the ring to the van.
    const std::vector<std::string> left = {"Van", "BusTwo", "Wheel", "Truck", "Bus"};
    for (const std::string& m : left) {
        Showroom().LeftArrow();
        EXPECT_EQ(ShownModel(), m);
    }
}

TEST_F(NewGarajTest, SoldVehiclesShowTheirLockUntilUnlockedAtSceneStart) {
    // Only the value 5 unlocks. The last case uses 4 to show that a value just short of it keeps
    // the lock.
    struct Case {
        int bunlock, vunlock;
        std::string busTwoPanel, vanPanel;
    } cases[] = {
        {0, 0, "BusLocked", "VanLocked"},
        {5, 0, "BusTwoPanel", "VanLocked"},
        {4, 5, "BusLocked", "VanPanel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.bunlock) + "/" + std::to_string(c.vunlock));
        // Set before the load, because the showroom takes the unlock state when it starts.
        game::CompletePanelState::Bunlock = c.bunlock;
        game::CompletePanelState::Vunlock = c.vunlock;
        Load("showroom.json");
        // An unlock while the showroom is open shows only after the next load.
        game::CompletePanelState::Bunlock = 5 - c.bunlock;
        // Subtracting from 5 swaps 0 and 5. In the first case both values become 5 while the locks
        // must still show, so a showroom that read them live would fail.
        game::CompletePanelState::Vunlock = 5 - c.vunlock;
        // Three steps left from the bus pass the van, the second bus and the wheel. The wheel
        // panel at the end shows that no lock panel stays behind.
        Showroom().LeftArrow();
        EXPECT_EQ(ShownOf(kPanels), std::vector<std::string>{c.vanPanel});
        Showroom().LeftArrow();
        EXPECT_EQ(ShownOf(kPanels), std::vector<std::string>{c.busTwoPanel});
        Showroom().LeftArrow();
        EXPECT_EQ(ShownOf(kPanels), std::vector<std::string>{"WeelPanel"});
    }
}

TEST_F(NewGarajTest, PagingHidesThePartArrows) {
    Load("showroom.json");
    // The second pass opens the three sets of arrows again, so left paging is tested from the same
    // state as right paging. One step each way also brings the bus back.
    for (bool right : {true, false}) {
        Showroom().BusButtons();
        Showroom().TruckButtons();
        Showroom().WheelButtons();
        // The three sets can be open together, whichever model is shown, so paging has to close
        // all of them and not only the current vehicle's.
        EXPECT_TRUE(Shown("BusArrows") && Shown("TruckArrows") && Shown("WheelArrow"));
        right ? Showroom().RightArrow() : Showroom().LeftArrow();
        EXPECT_FALSE(Shown("BusArrows") || Shown("TruckArrows") || Shown("WheelArrow"));
    }
    // With no model shown the arrows only hide the part arrows.
    for (const std::string& m : kModels) Find(m)->SetActive(false);
    // The button still opens its arrows with no model shown, so their absence afterwards is the
    // work of RightArrow.
    Showroom().BusButtons();
    Showroom().RightArrow();
    EXPECT_FALSE(Shown("BusArrows"));
    EXPECT_EQ(ShownModel(), "");
}

TEST_F(NewGarajTest, OneViewPanelMatchesVehicleAndCamera) {
    Load("showroom.json");
    struct Case {
        // With the ring order, 0 is the bus, 1 the truck, 2 the wheel, 3 the second bus and 4 the
        // van.
        int pages;  // right arrows from the bus
        // A pointer to the button's method, so that each row of the table can press a different
        // camera.
        void (game::NewGaraj::*camera)();
        std::vector<std::string> shown;
    } cases[] = {
        {0, &game::NewGaraj::FrontCamBtn, {"BusFront"}},
        {0, &game::NewGaraj::BackCamBtn, {"BusBack"}},
        {1, &game::NewGaraj::SidetCamBtn, {"TruckSide"}},
        {1, &game::NewGaraj::BackCamBtn, {"TruckBack"}},
        {2, &game::NewGaraj::FrontCamBtn, {"WheelFront"}},
        {2, &game::NewGaraj::SidetCamBtn, {"WheelSidel"}},
        {3, &game::NewGaraj::FrontCamBtn, {}},
        {4, &game::NewGaraj::BackCamBtn, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.pages) + " pages");
        while (ShownModel() != "Bus") Showroom().RightArrow();
        // The case before may have left any model on show, so the line above pages on to the bus
        // first and the count always starts from there.
        for (int i = 0; i < c.pages; ++i) Showroom().RightArrow();
        (Showroom().*c.camera)();
        // The camera and the model are changed by the buttons, but the view panels are read only
        // after a frame has run.
        Frame();
        EXPECT_EQ(ShownOf(kViews), c.shown);
    }
    // No camera shown: no view panel.
    for (const char* cam : {"FrontCam", "SideCam", "BackCam"}) Find(cam)->SetActive(false);
    // The last case ended on the van, so two steps left reach the wheel, a vehicle that does have
    // view panels. The empty result is then due to the missing camera and not to the vehicle.
    Showroom().LeftArrow();
    Showroom().LeftArrow();
    Frame();
    EXPECT_EQ(ShownOf(kViews), std::vector<std::string>{});
}

TEST_F(NewGarajTest, BusPickerFlipsBetweenTheTwoBuses) {
    Load("showroom.json");
    auto& picker = The<game::BusSelectBtn>();
    const std::vector<std::string> names = {"Bus1", "Bus1Btn", "Bus2", "Bus2Btn"};
    // With two buses the same arrow goes there and back, and each bus is switched together with
    // its own button.
    picker.RightArrow();
    EXPECT_EQ(Shown(names), (std::vector<bool>{false, false, true, true}));
    picker.RightArrow();
    EXPECT_EQ(Shown(names), (std::vector<bool>{true, true, false, false}));
    // Paging alone does not offer play; that needs a bus to be picked with its button.
    EXPECT_FALSE(Shown("PlayBtn"));
    picker.Bus1BtnF();
    EXPECT_TRUE(Shown("PlayBtn"));
}

TEST_F(NewGarajTest, SceneStartMakesBusOneTheChoice) {
    // A choice left over from before is overwritten at scene start, so code that wants bus two has
    // to set it after the showroom has started.
    game::GarageScriptState::BusMod = 2;
    Load("showroom.json");
    EXPECT_EQ(game::GarageScriptState::BusMod.get(), 1);
}

// ---- the customisers ----

const std::vector<std::string> kBusCustomizeLivery = {
    "Sticker",     "StickerGlass", "StickerLights", "BampOne",     "BampTwo",    "BampThree",
    "BampFore",    "BampFive",     "BampSix",       "Carpet",      "DJOpenDoor", "DJCloseDoor",
    "DoorOpen",    "DoorClose",    "MirrorSetOneS", "SideBampOne", "SpoileOne",  "SpoileTwo",
    "SpoileThree", "SpoileFore",   "Curtain"};
// Bumper n sits at index n - 1. The spellings here and in the lists nearby must match the
// fixture's object names, so correcting one would break the lookup.
const std::vector<std::string> kBampers = {"BamperOne",  "BamperTwo",  "BamperThree",
                                           "BamperFore", "BamperFive", "BamperSix"};
// Index k - 1 gives the name for stored code k, so code 4 is "Fore".
const std::vector<std::string> kFour = {"One", "Two", "Three", "Fore"};

// Cup `cup` (One..Fore) of every wheel named in `wheels`, as "<prefix><wheel>Cup<cup>".
std::vector<std::string> Cups(const std::string& prefix, const std::vector<std::string>& wheels,
                              const std::string& cup, const std::string& part = "Cup") {
    // With the prefix "Wheel" and cup "Three" this yields WheelOneCupThree and so on. An empty
    // prefix with the part "Tire" yields the three-wheeler's OneTireTwo.
    std::vector<std::string> out;
    for (const std::string& w : wheels) out.push_back(prefix + w + part + cup);
    return out;
}

class CustomiserTest : public CustomiserScene {};

// Pins the starting look that later tests build on. The bus shows no stair, the three-wheeler has
// its side bumper hidden, and its third wheel shows tire two while the first wheel shows tire one.
TEST_F(CustomiserTest, NothingStoredLeavesTheScenesOwnPartsAndTextures) {
    struct Case {
        std::string fixture;
        std::vector<std::string> shown, hidden, renderers;
    } cases[] = {
        {"bus_customize.json",
         {"BamperOne", "RoofLightOne", "CapOne", "MirrorSetOne", "SideBamperOne", "SpoilerOne",
          "WheelOneCupOne", "WheelForeCupOne"},
         {"BamperSix", "StairOne", "StairTwo", "StairThree", "WheelTwoCupFore"},
         kBusCustomizeLivery},
        {"truck_custom.json",
         {"BamperOne", "CapOne", "HeadOne", "ShellOne", "OneCupOne", "FoerteenCupOne"},
         {"BamperTwo", "CapThree", "ShellTwo", "TwelweCupFore"},
         {"Body", "Glass", "Trailer", "carpet"}},
        {"tuk_parts.json",
         {"Bamper", "Spoler", "Stair", "RoofParts", "OneTireOne", "ThreeTireTwo"},
         {"SideBamper", "ThreeTireOne", "TwoTireFore"},
         {"Body", "Glass", "Carpet", "SpoilerR", "MudGuard"}},
        {"van_and_bus_two.json", {"CloseDoor"}, {"OpenDoor"}, {"VanBody", "TBody", "LightBoards"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        Load(c.fixture);
        for (const std::string& n : c.shown) EXPECT_TRUE(Shown(n)) << n;
        for (const std::string& n : c.hidden) EXPECT_FALSE(Shown(n)) << n;
        for (const std::string& r : c.renderers) EXPECT_EQ(TextureOf(r), kSceneTexture) << r;
        // Each fixture is closed before the next one loads, so the objects of one vehicle cannot
        // answer for those of another.
        Engine::Get().UnloadScene();
    }
}

TEST_F(CustomiserTest, BusBumperArrowsWrapAndStoreWhatTheyShow) {
    Load("bus_customize.json");
    auto& bus = The<game::BusCustomize>();
    // The arrows act on the category chosen last, so it has to be selected before the first press.
    bus.Bampers();
    // From the first bumper: left wraps to the sixth, then right all the way round.
    struct Step {
        bool right;
        int shown;
    } steps[] = {{false, 6}, {true, 1}, {true, 2}, {true, 3},  {true, 4},
                 {true, 5},  {true, 6}, {true, 1}, {false, 6}, {false, 5}};
    for (const Step& s : steps) {
        s.right ? bus.RightArrow() : bus.LeftArrow();
        // Exactly one flag is expected: a step to bumper 6 sets index 5 and leaves the other five
        // off, so a bumper that was not hidden fails the comparison.
        std::vector<bool> want(6, false);
        want[s.shown - 1] = true;
        EXPECT_EQ(Shown(kBampers), want) << s.shown;
        // The choice is kept twice, in the store for the next scene start and in a shared value.
        // Both must agree with what is on show after every press.
        EXPECT_EQ(game::Prefs().GetInt("BampersSS"), s.shown);
        EXPECT_EQ(game::BusCustomize::BampersS.get(), s.shown);
    }
}

TEST_F(CustomiserTest, BusWheelCupArrowsMoveAllFourWheels) {
    const std::vector<std::string> wheels = {"One", "Two", "Three", "Fore"};
    Load("bus_customize.json");
    auto& bus = The<game::BusCustomize>();
    bus.WheelCups();
    // The wheels start on cup one, so a step left wraps to cup four and the step right below comes
    // back to one.
    bus.LeftArrow();
    // Walks all sixteen cups, four on each of four wheels. Every wheel must show the same cup and
    // no other.
    for (const std::string& cup : kFour)
        for (const std::string& n : Cups("Wheel", wheels, cup))
            EXPECT_EQ(Shown(n), cup == "Fore") << n;
    EXPECT_EQ(game::Prefs().GetInt("WheelCupsSS"), 4);
    bus.RightArrow();
    for (const std::string& cup : kFour)
        for (const std::string& n : Cups("Wheel", wheels, cup))
            EXPECT_EQ(Shown(n), cup == "One") << n;
    EXPECT_EQ(game::Prefs().GetInt("WheelCupsSS"), 1);
}

TEST_F(CustomiserTest, BusArrowsWithNothingShownOrNoCategoryDoNothing) {
    Load("bus_customize.json");
    auto& bus = The<game::BusCustomize>();
    bus.Stairs();  // the fixture shows no stair
    bus.RightArrow();
    bus.LeftArrow();
    // The step is taken from the part now on show. With none showing there is nothing to step
    // from, so neither arrow stores a choice or shows a stair.
    EXPECT_FALSE(game::Prefs().Has("StairsSS"));
    EXPECT_EQ(Shown(std::vector<std::string>{"StairOne", "StairTwo", "StairThree"}),
              (std::vector<bool>{false, false, false}));
    for (int target : {0, 9}) {
        // Written directly, because no category button sets a value outside the list.
        game::BusCustomize::ArrowType = target;
        bus.RightArrow();
        bus.LeftArrow();
    }
    EXPECT_TRUE(Shown("BamperOne") && Shown("CapOne") && Shown("WheelOneCupOne"));
    // Checking every category's key shows that the presses with no category did not fall through
    // to one of them.
    for (const char* key : {"BampersSS", "RoofLightsSS", "SunCapsSS", "MirrorsSS", "SideBampersSS",
                            "WheelCupsSS", "StairsSS", "SpolersSS"})
        EXPECT_FALSE(game::Prefs().Has(key)) << key;
}

// Codes outside a row end in the fixture's own look: BampersSS 7 and SpolersSS -1 still show the
// first part, and StairsSS 4 shows none because the fixture shows no stair. The wheel cup row
// reads across the wheels instead, the third cup of each, so all four are on.
TEST_F(CustomiserTest, BusSceneStartPutsOnTheStoredChoices) {
    struct Case {
        const char* key;
        int value;
        std::vector<std::string> row;
        std::vector<bool> shown;
    } cases[] = {
        {"BampersSS", 6, kBampers, {0, 0, 0, 0, 0, 1}},
        {"BampersSS", 7, kBampers, {1, 0, 0, 0, 0, 0}},
        {"RoofLightsSS", 2, {"RoofLightOne", "RoofLightTwo"}, {0, 1}},
        {"SunCapsSS", 2, {"CapOne", "CapTwo"}, {0, 1}},
        {"MirrorsSS", 2, {"MirrorSetOne", "MirrorSetTwo"}, {0, 1}},
        {"SideBampersSS", 3, {"SideBamperOne", "SideBamperTwo", "SideBamperThree"}, {0, 0, 1}},
        {"WheelCupsSS", 3, Cups("Wheel", kFour, "Three"), {1, 1, 1, 1}},
        {"StairsSS", 2, {"StairOne", "StairTwo", "StairThree"}, {0, 1, 0}},
        {"StairsSS", 4, {"StairOne", "StairTwo", "StairThree"}, {0, 0, 0}},
        {"SpolersSS", 4, {"SpoilerOne", "SpoilerTwo", "SpoilerThree", "SpoilerFore"}, {0, 0, 0, 1}},
        {"SpolersSS",
         -1,
         {"SpoilerOne", "SpoilerTwo", "SpoilerThree", "SpoilerFore"},
         {1, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.value));
        // Removes the key of the case before, so only one choice is stored at each scene start.
        game::Prefs().Clear();
        game::Prefs().SetInt(c.key, c.value);
        Load("bus_customize.json");
        EXPECT_EQ(Shown(c.row), c.shown);
        Engine::Get().UnloadScene();
    }
}

TEST_F(CustomiserTest, BusLiveryAppliesResetsAndComesBackWithTheScene) {
    const std::string address = "file:///" + kLivery;
    Load("bus_customize.json");
    auto& bus = The<game::BusCustomize>();
    // Applied before any pick: the address is "file:///" alone, which is no picture.
    bus.Apply();
    // The switch is stored as 1 even though no picture was found, so it records the press and not
    // whether painting succeeded.
    EXPECT_EQ(game::Prefs().GetInt("SkinS"), 1);
    for (const std::string& r : kBusCustomizeLivery) EXPECT_EQ(TextureOf(r), kSceneTexture) << r;

    engine::Gallery::SetNextPick({false, true, kLivery});
    bus.PickImage(1024);
    Frame();
    // The picked path goes both into the store, which outlives the scene, and into the component.
    // The pick alone is not enough to paint; Apply does that.
    EXPECT_EQ(game::Prefs().GetString("BusPath"), kLivery);
    EXPECT_EQ(bus.LinkPath, kLivery);
    bus.Apply();
    for (const std::string& r : kBusCustomizeLivery) EXPECT_EQ(TextureOf(r), address) << r;
    engine::Material* lights =
        Find("StickerLights")->GetComponent<engine::MeshRenderer>()->material();
    // The lights take the picture twice, as main texture and as emission map. Setting only the
    // first would leave their glow with the old picture.
    ASSERT_NE(lights->emissionMap, nullptr);
    EXPECT_EQ(lights->emissionMap->source, address);

    // Reset keeps the painted textures in the running scene; the next scene start does not
    // paint them again.
    bus.Reset();
    // Reset turns the switch to 2 but leaves the path in place, which is what lets the Apply at
    // the end paint without another pick.
    EXPECT_EQ(game::Prefs().GetInt("SkinS"), 2);
    EXPECT_EQ(TextureOf("Sticker"), address);
    Engine::Get().UnloadScene();
    Load("bus_customize.json");
    for (const std::string& r : kBusCustomizeLivery) EXPECT_EQ(TextureOf(r), kSceneTexture) << r;
    // Applied again, the stored picture comes back without a new pick.
    The<game::BusCustomize>().Apply();
    EXPECT_EQ(TextureOf("Curtain"), address);
}

TEST_F(CustomiserTest, TruckWheelCupArrowsChangeAllFourteenWheels) {
    // The wheel names are spelled as in the fixture, "Twelwe" and "Foerteen" included.
    const std::vector<std::string> wheels = {"One",    "Two",    "Three",    "Fore",    "Five",
                                             "Six",    "Seven",  "Eight",    "Nine",    "Ten",
                                             "Eleven", "Twelwe", "Thirteen", "Foerteen"};
    Load("truck_custom.json");
    auto& truck = The<game::TruckCustom>();
    truck.Wheels();
    // The truck starts on cup one, so four steps right pass 2, 3 and 4 and wrap to 1. Each step is
    // checked on all 56 cups.
    for (int cup : {2, 3, 4, 1}) {
        truck.RightArrow();
        for (int k = 1; k <= 4; ++k)
            for (const std::string& n : Cups("", wheels, kFour[k - 1]))
                EXPECT_EQ(Shown(n), k == cup) << n;
        EXPECT_EQ(game::Prefs().GetInt("TWheelS"), cup);
    }
    // One step left from cup one wraps to four, checked on the first and the last wheel. This is
    // also the cup that must return after the reload below.
    truck.LeftArrow();
    EXPECT_TRUE(Shown("FoerteenCupFore") && Shown("OneCupFore"));
    // The stored choices come back at the next scene start, and the livery with them.
    truck.Bampers();
    // From the first bumper a step left wraps to the second, and from the first cap to the third.
    // Both differ from the fixture's own look, so finding them later proves they came from the
    // store.
    truck.LeftArrow();
    truck.SunCaps();
    truck.LeftArrow();
    // Writing the path straight to the store stands for a pick, as Apply finds it there.
    game::Prefs().SetString("TruckPath", kLivery);
    truck.Apply();
    Engine::Get().UnloadScene();
    Load("truck_custom.json");
    // A wheel in the middle is sampled here; together with the first cup being hidden it shows a
    // replacement and not an added cup.
    EXPECT_TRUE(Shown("SevenCupFore") && !Shown("SevenCupOne"));
    EXPECT_EQ(Shown(std::vector<std::string>{"BamperOne", "BamperTwo"}),
              (std::vector<bool>{false, true}));
    EXPECT_EQ(Shown(std::vector<std::string>{"CapOne", "CapTwo", "CapThree"}),
              (std::vector<bool>{false, false, true}));
    for (const char* r : {"Body", "Glass", "Trailer", "carpet"})
        EXPECT_EQ(TextureOf(r), "file:///" + kLivery) << r;
}

// Each of these parts has a single model, so the arrows do not page but take it off and put it
// back. Taking it off stores 2 and putting it back stores 1, whichever arrow is used.
TEST_F(CustomiserTest, TukPartsAreRemovedAndRefittedByEitherArrow) {
    Load("tuk_parts.json");
    auto& tuk = The<game::TukParts>();
    struct Press {
        void (game::TukParts::*select)();
        const char* part;
        const char* key;
        bool right;
        bool shownAfter;
        int stored;  // 0: nothing stored
    } presses[] = {
        {&game::TukParts::Bampers, "Bamper", "WbamperS", true, false, 2},
        {&game::TukParts::Bampers, "Bamper", "WbamperS", true, true, 1},
        {&game::TukParts::Spoilers, "Spoler", "WspoilerS", false, false, 2},
        {&game::TukParts::Spoilers, "Spoler", "WspoilerS", false, true, 1},
        {&game::TukParts::Stairs, "Stair", "WstairS", false, false, 2},
        {&game::TukParts::Stairs, "Stair", "WstairS", true, true, 1},
        {&game::TukParts::RoofPart, "RoofParts", "WroofPartsS", true, false, 2},
        // Hidden by the scene with nothing stored: cannot be fitted.
        {&game::TukParts::SideBampers, "SideBamper", "WsidebamperS", true, false, 0},
        {&game::TukParts::SideBampers, "SideBamper", "WsidebamperS", false, false, 0},
    };
    // The presses run in order on one scene and build on each other: the second bumper press
    // refits what the first removed. The roof parts are pressed only once, so that one removal is
    // left for the reload below.
    for (const Press& p : presses) {
        SCOPED_TRACE(std::string(p.part) + (p.right ? " right" : " left"));
        (tuk.*p.select)();
        p.right ? tuk.RightArrow() : tuk.LeftArrow();
        Frame();
        EXPECT_EQ(Shown(p.part), p.shownAfter);
        EXPECT_EQ(game::Prefs().GetInt(p.key), p.stored);
        // GetInt gives 0 for a missing key, so Has is needed to show that nothing at all was
        // written for the hidden side bumper.
        EXPECT_EQ(game::Prefs().Has(p.key), p.stored != 0);
    }
    // A removal is put on at the next scene start.
    Engine::Get().UnloadScene();
    Load("tuk_parts.json");
    EXPECT_FALSE(Shown("RoofParts"));
    // These parts were removed and refitted, so their stored 1 must leave them on at the next
    // start.
    EXPECT_TRUE(Shown("Bamper") && Shown("Spoler") && Shown("Stair"));
}

TEST_F(CustomiserTest, TukTireChoiceOtherThanTheFirstComesBackAtSceneStart) {
    const std::vector<std::string> wheels = {"One", "Two", "Three"};
    struct Case {
        int rights;  // right arrows from the first tire
        int stored;
        std::vector<std::string> shownAfterReload;
    } cases[] = {
        {1, 2, Cups("", wheels, "Two", "Tire")},
        {3, 4, Cups("", wheels, "Fore", "Tire")},
        // Tire 1 is left to the scene, which shows the second on the third wheel.
        {4, 1, {"OneTireOne", "TwoTireOne", "ThreeTireTwo"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rights);
        // A tire stored by the case before would be put on at the start, and the right arrows
        // would then count from the wrong tire.
        game::Prefs().Clear();
        Load("tuk_parts.json");
        auto& tuk = The<game::TukParts>();
        tuk.Wheels();
        // There are four tires, so one step reaches 2, three reach 4 and four wrap round to 1.
        for (int i = 0; i < c.rights; ++i) tuk.RightArrow();
        EXPECT_EQ(game::Prefs().GetInt("WweelS"), c.stored);
        Engine::Get().UnloadScene();
        Load("tuk_parts.json");
        // Names are gathered wheel by wheel, so a wheel with two tires or with none changes the
        // length of the list and fails, just as a wrong tire does.
        std::vector<std::string> shown;
        for (const std::string& w : wheels)
            for (const std::string& t : kFour)
                if (Shown(w + "Tire" + t)) shown.push_back(w + "Tire" + t);
        EXPECT_EQ(shown, c.shownAfterReload);
        Engine::Get().UnloadScene();
    }
}

TEST_F(CustomiserTest, VanPartyDoorTogglesWithItsMusic) {
    Load("van_and_bus_two.json");
    auto& van = The<game::VanModify>();
    // The pointer is kept across all three presses, since the same source must stop and start
    // again within one scene.
    auto* music = Find("Music")->GetComponent<engine::AudioSource>();
    van.DjBtn();
    EXPECT_TRUE(Shown("OpenDoor"));
    EXPECT_FALSE(Shown("CloseDoor"));
    EXPECT_TRUE(music->isPlaying());
    // The count is taken while the first playing goes on, as a base for the comparison at the end.
    unsigned plays = music->playCount();
    van.DjBtn();
    EXPECT_FALSE(Shown("OpenDoor"));
    EXPECT_TRUE(Shown("CloseDoor"));
    EXPECT_FALSE(music->isPlaying());
    van.DjBtn();
    EXPECT_TRUE(Shown("OpenDoor") && music->isPlaying());
    // isPlaying would also be true for music that was merely resumed. A higher count shows that it
    // was started anew.
    EXPECT_GT(music->playCount(), plays) << "the music starts again";
}

TEST_F(CustomiserTest, VanAndSecondBusLiveriesFollowTheirOwnSwitches) {
    const std::string address = "file:///" + kLivery;
    game::Prefs().SetString("VanSkinPathS", kLivery);
    // The second bus gets a path but no switch, so it must stay unpainted until Apply is pressed,
    // while the van, with both, is painted at the start.
    game::Prefs().SetString("BusTwoSkinPathS", kLivery);
    // The two-bus garage's keys belong to another screen.
    game::Prefs().SetString("BPaths", kLivery);
    game::Prefs().SetInt("BTypes", 1);
    game::Prefs().SetInt("VanSkinTypeS", 1);
    Load("van_and_bus_two.json");
    for (const char* r : {"VanBody", "DJOpen", "DJClose"}) EXPECT_EQ(TextureOf(r), address) << r;
    for (const char* r : {"TBody", "LightBoards", "Glasses", "DjClose"})
        EXPECT_EQ(TextureOf(r), kSceneTexture) << r;

    // Apply finds the path already in the store and sets the switch, so the bus is painted in the
    // running scene without a reload.
    The<game::TBusModify>().Apply();
    EXPECT_EQ(game::Prefs().GetInt("BusTwoSkinTypeS"), 1);
    for (const char* r : {"TBody", "LightBoards", "TCarpet", "Glasses", "OpneDoor", "TCloseDoor",
                          "DriverCloseDoor", "DriverOpenDoor", "DjOpen", "DjClose"})
        EXPECT_EQ(TextureOf(r), address) << r;
    engine::Material* boards =
        Find("LightBoards")->GetComponent<engine::MeshRenderer>()->material();
    // The light boards need the picture in their emission map too, like the lights of the first
    // bus.
    ASSERT_NE(boards->emissionMap, nullptr);
    EXPECT_EQ(boards->emissionMap->source, address);

    // Only the van is reset. After the reload its switch of 2 leaves it plain, while the bus keeps
    // its own 1 and is painted, so neither vehicle reads the other's switch.
    The<game::VanModify>().Reset();
    EXPECT_EQ(game::Prefs().GetInt("VanSkinTypeS"), 2);
    Engine::Get().UnloadScene();
    Load("van_and_bus_two.json");
    EXPECT_EQ(TextureOf("VanBody"), kSceneTexture);
    EXPECT_EQ(TextureOf("TBody"), address);
}

}  // namespace
}  // namespace garagetest
