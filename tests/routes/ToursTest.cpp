// The city tours: the mode screen's tabs and tour marks, the tour chooser's reset, the guide
// with and without a tour, and the staged triggers on the way: the first only for the bus,
// the second entered twice before it is gone.
#include <string>

#include "../support/GameTest.h"
#include "game/CarSelectState.h"
#include "platform/engine/Scene.h"
#include "routes/ColomboNavigation.h"
#include "routes/SelectionCode.h"
#include "routes/TourSelect.h"

namespace {

using engine::Engine;
using engine::GameObject;
using game::CarSelectState;
using game::SelectionCode;
using game::TourSelect;

class ToursTest : public gametest::GameTest {
protected:
    // Loads the fixture under build index 3 and runs one frame, so that its behaviours have
    // started before a test looks at them.
    void Load(const std::string& fixture) {
        Engine::Get().LoadSceneFile(std::string(INTERCITY_TEST_FIXTURES) + "/tours/" + fixture, 3);
        Frame();
    }
    // A wrong path is recorded as a failure, but the null is still returned and most helpers use
    // it directly, so paths must exist in the fixture.
    GameObject* Find(const std::string& path) const {
        GameObject* o = Engine::Get().scene()->Find(path);
        EXPECT_NE(o, nullptr) << path;
        return o;
    }
    bool Shown(const std::string& path) const { return Find(path)->activeSelf(); }
    // Hands the entry straight to the engine, so no physics step or real contact is needed. The
    // body defaults to the fixture's Car.
    void Enter(const std::string& volume, const std::string& body = "Car") {
        Engine::Get().DeliverTrigger(*Find(volume), *Find(body), true);
    }
    template <class B>
    static B& The() {
        // The loaded scene must hold a B, since the reference is formed even after the failed
        // expectation.
        B* b = engine::FindObjectOfType<B>();
        EXPECT_NE(b, nullptr);
        return *b;
    }
    // How many timed calls `op` of a behaviour of class `cls` wait, and when the first falls due.
    static int Waiting(const std::string& cls, const std::string& op, double* due = nullptr) {
        int n = 0;
        for (const engine::TimedCall& c : Engine::Get().scheduler().Snapshot())
            if (cls == c.target->TypeName() && c.op->name == op) {
                // Left untouched when nothing matches, so the caller's starting value shows that
                // no call was found.
                if (due && n == 0) *due = c.due;
                ++n;
            }
        return n;
    }
};

TEST_F(ToursTest, TheModeScreenOpensOnTheToursBehindTheLoadingPicture) {
    Load("mode.json");
    EXPECT_TRUE(Shown("Screen/TourRed"));
    EXPECT_TRUE(Shown("Screen/TourPanel"));
    for (const char* other : {"RouteRed", "RoutePanel", "RaceRed", "RacePanel"})
        EXPECT_FALSE(Shown(std::string("Screen/") + other)) << other;
    // No tour marked yet, and none to play.
    for (const char* mark : {"OneRed", "TwoRed", "ThreeRed"})
        EXPECT_FALSE(Shown(std::string("Screen/") + mark)) << mark;
    EXPECT_FALSE(Shown("Screen/PlayButton"));
    // Stops at 4.9 and then 5.1 seconds, on either side of the moment the picture goes.
    Run(4.9);
    EXPECT_TRUE(Shown("Screen/Loading"));
    Run(0.2);
    EXPECT_FALSE(Shown("Screen/Loading"));
}

TEST_F(ToursTest, EachTabShowsItsOwnMarkAndPageOnly) {
    Load("mode.json");
    SelectionCode& screen = The<SelectionCode>();
    // Tour comes last because the screen already opens on it; pressed first, its button could do
    // nothing and still pass.
    const struct {
        void (SelectionCode::*op)();
        const char* shown;
    } tabs[] = {{&SelectionCode::RouteBtn, "Route"},
                {&SelectionCode::RaceBtn, "Race"},
                {&SelectionCode::TourBtn, "Tour"}};
    for (const auto& tab : tabs) {
        SCOPED_TRACE(tab.shown);
        (screen.*tab.op)();
        // Looks at all three marks and pages after each press, so one left over from the previous
        // tab is caught.
        for (std::string name : {"Tour", "Route", "Race"}) {
            EXPECT_EQ(Shown("Screen/" + name + "Red"), name == tab.shown) << name;
            EXPECT_EQ(Shown("Screen/" + name + "Panel"), name == tab.shown) << name;
        }
    }
}

TEST_F(ToursTest, TheTourMarkFollowsTheTourNumberAndOnlyOneToThreeMark) {
    Load("mode.json");
    SelectionCode& screen = The<SelectionCode>();
    screen.TwoSelect();
    EXPECT_EQ(SelectionCode::TourNumber, 2);
    EXPECT_TRUE(Shown("Screen/PlayButton"));
    // The mode screen writes only its own number: the tour to drive is TourSelect's.
    EXPECT_EQ(TourSelect::Tour, 0);
    const char* marks[] = {"OneRed", "TwoRed", "ThreeRed"};
    // The values outside 1 to 3 come after 3, so a mark that is already lit has to be put out and
    // not merely left dark.
    for (int number : {1, 2, 3, 0, 4, -1}) {
        SCOPED_TRACE(number);
        SelectionCode::TourNumber = number;
        // The number is written directly, without an operation, so the marks can follow only once
        // a frame has run.
        Frame();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Shown(std::string("Screen/") + marks[i]), number == i + 1) << marks[i];
    }
}

TEST_F(ToursTest, PlayAndBackLeaveBehindTheLoadingPicture) {
    Load("mode.json");
    SelectionCode& screen = The<SelectionCode>();
    // Lets the opening picture's five seconds run out first, so its end cannot interfere with the
    // pictures checked below.
    Run(6);
    const struct {
        void (SelectionCode::*op)();
        const char* timed;
        double after;
    } ways[] = {{&SelectionCode::Play, "PlayOk", 3}, {&SelectionCode::Back, "BackOk", 1}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.timed);
        // Play has just put the picture up when Back's turn comes, so it is dismissed first;
        // otherwise the check would not show that Back puts up its own.
        screen.LoadingOK();
        (screen.*way.op)();
        // A due time of -1 can never be near the expected one, so a missing call fails here too.
        double due = -1;
        EXPECT_TRUE(Shown("Screen/Loading"));
        EXPECT_EQ(Waiting("SelectionCode", way.timed, &due), 1);
        // No frame runs between the press and this line, so the clock still shows the moment of
        // the press: Play's call is due 3 seconds later and Back's 1 second later.
        EXPECT_NEAR(due, Engine::Get().time() + way.after, 1e-5);
        EXPECT_FALSE(Engine::Get().LoadPending());
    }
}

TEST_F(ToursTest, TheTourChooserStartsWithNoTourAndEachSightSetsItsOwn) {
    TourSelect::Tour = 2;  // left from an earlier visit
    Load("mode.json");
    EXPECT_EQ(TourSelect::Tour, 0);
    TourSelect& chooser = The<TourSelect>();
    // Out of numerical order, so that each operation must change the value the one before it left.
    const struct {
        void (TourSelect::*op)();
        int tour;
    } sights[] = {{&TourSelect::Colombo_Stadium, 3},
                  {&TourSelect::Colombo_LotusTower, 1},
                  {&TourSelect::Colombo_Planetarium, 2}};
    for (const auto& sight : sights) {
        (chooser.*sight.op)();
        EXPECT_EQ(TourSelect::Tour, sight.tour);
    }
}

TEST_F(ToursTest, TheGuideShowsOnlyTheChosenTourAndNothingWithoutOne) {
    const char* sights[] = {"LotusTower", "Planetarium", "Stadium"};
    const char* tours[] = {"One", "Two", "Three"};
    // 0 and 4 lie just outside the three tours and must show no sight and no tour at all.
    for (int tour : {0, 1, 2, 3, 4}) {
        SCOPED_TRACE(tour);
        // Must be set before loading, because the guide takes its own copy of the number while the
        // scene starts.
        TourSelect::Tour = tour;
        Load("city.json");
        EXPECT_EQ(The<game::ColomboNavigation>().tour, tour);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(Shown(std::string("Sights/") + sights[i]), tour == i + 1) << sights[i];
            EXPECT_EQ(Shown(std::string("Tours/") + tours[i]), tour == i + 1) << tours[i];
        }
        Engine::Get().UnloadScene();
    }
}

TEST_F(ToursTest, TheFirstTriggerLeadsOnOnlyForTheBus) {
    TourSelect::Tour = 1;
    // Leading on takes both car mode 1 and the vehicle's own body: the other modes fail with the
    // right body, and the last case fails with the right mode.
    const struct {
        int carMode;
        const char* body;
        bool leadsOn;
    } cases[] = {{1, "Car", true},  {0, "Car", false}, {2, "Car", false},     {3, "Car", false},
                 {4, "Car", false}, {5, "Car", false}, {1, "Stranger", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.carMode) + " " + c.body);
        Load("city.json");
        // Set after the scene has started, so a trigger that read the mode at its start would act
        // on the previous case's value.
        CarSelectState::CarMode = c.carMode;
        Enter("Tours/One/First", c.body);
        // Nothing may change before three seconds are up, not even for the bus; 2.9 and 3.1 lie on
        // either side.
        Run(2.9);
        EXPECT_TRUE(Shown("Tours/One/First"));
        EXPECT_FALSE(Shown("Tours/One/Second"));
        Run(0.2);
        EXPECT_EQ(Shown("Tours/One/First"), !c.leadsOn);
        EXPECT_EQ(Shown("Tours/One/Second"), c.leadsOn);
        // The longer wait shows that a refused entry has no late effect, and that the second
        // trigger stays until something enters it.
        Run(5);
        EXPECT_EQ(Shown("Tours/One/Second"), c.leadsOn);
        Engine::Get().UnloadScene();
    }
}

TEST_F(ToursTest, TheSecondTriggerEnteredTwiceIsGoneAfterTheFirstTwoSeconds) {
    TourSelect::Tour = 2;
    Load("city.json");
    // Shown by hand, as the city opens with the second trigger hidden until the first has led on.
    Find("Tours/Two/Second")->SetActive(true);
    // A foreign body must neither swap the figures nor schedule the timed call.
    Enter("Tours/Two/Second", "Stranger");
    EXPECT_TRUE(Shown("Tours/Two/Second/NormalMan"));
    EXPECT_EQ(Waiting("TriggerTwo", "Action"), 0);

    Enter("Tours/Two/Second");
    EXPECT_FALSE(Shown("Tours/Two/Second/NormalMan"));
    EXPECT_TRUE(Shown("Tours/Two/Second/AnimMan"));
    Run(1);
    Enter("Tours/Two/Second");
    // Each entry schedules a call of its own, so with entries at 0 and 1 second they fall due at 2
    // and 3 seconds.
    EXPECT_EQ(Waiting("TriggerTwo", "Action"), 2);
    // Brings the clock to about 2.05 seconds, past the first call but not the second.
    Run(1.05);
    // This reads the figure's own flag, so it must have been switched off itself and not just
    // vanished with the trigger above it.
    EXPECT_FALSE(Shown("Tours/Two/Second/AnimMan"));
    EXPECT_FALSE(Shown("Tours/Two/Second"));
    EXPECT_FALSE(Shown("Tours/Two/Second/NormalMan"));
    // The second run finds both hidden and leaves them so.
    Run(1.05);
    EXPECT_EQ(Waiting("TriggerTwo", "Action"), 0);
    EXPECT_FALSE(Shown("Tours/Two/Second/AnimMan"));
    EXPECT_FALSE(Shown("Tours/Two/Second"));
}

}  // namespace
