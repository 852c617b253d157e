// The frame: when behaviours start, the order of the work within a frame, fixed physics
// steps and the time scale.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/input/Input.h"

namespace enginetest {
namespace {

using namespace engine;

// A shown object, a hidden parent with a shown child, and a disabled behaviour.
const char* kLifecycle = R"({"objects": [
  {"name": "A", "components": [{"type": "Recorder"}]},
  {"name": "Shelf", "active": false, "children": [
    {"name": "Kid", "components": [{"type": "Recorder"}]}]},
  {"name": "Off", "components": [{"type": "Recorder", "enabled": false}]}
]})";

using Lifecycle = EngineFixture;

// Physics steps are 0.02 s apart and frames 1/60 s. Frame 1 ends at 0.0167 s, too early for a
// step; frames 2 and 3 end at 0.0333 s and 0.05 s and bring one each, which is why the first frame
// has no "Fixed".
TEST_F(Lifecycle, StartRunsOnceBeforeTheFirstUpdate) {
    Open(kLifecycle);
    EXPECT_TRUE(Recorder::log.empty());  // nothing runs while loading
    Frames(3);
    EXPECT_EQ(Events("A"), (Strings{"Start", "Update", "Late", "Fixed", "Update", "Late", "Fixed",
                                    "Update", "Late"}));
}

TEST_F(Lifecycle, HiddenOrDisabledBehavioursStartWhenShown) {
    Open(kLifecycle);
    Frames(2);
    EXPECT_TRUE(Events("Kid").empty());
    EXPECT_TRUE(Events("Off").empty());
    EXPECT_FALSE(RecorderAt("Shelf/Kid").started());

    ObjectAt("Shelf").SetActive(true);
    RecorderAt("Off").enabled = true;
    Frames(1);
    // The third frame reaches 0.05 s, so a physics step falls in it. Start still has to come
    // before that first FixedUpdate.
    EXPECT_EQ(Events("Kid"), (Strings{"Start", "Fixed", "Update", "Late"}));
    EXPECT_EQ(Events("Off"), (Strings{"Start", "Fixed", "Update", "Late"}));
}

// A is hidden for frames 2 to 4, and the steps of those frames are not made up later. Frame 5 runs
// from 0.0667 s to 0.0833 s, passes the step at 0.08 s, and so adds a single "Fixed" and no second
// "Start".
TEST_F(Lifecycle, HidingStopsTheWorkAndShowingAgainDoesNotRestart) {
    Open(kLifecycle);
    Frames(1);
    ObjectAt("A").SetActive(false);
    Frames(3);
    EXPECT_EQ(Events("A"), (Strings{"Start", "Update", "Late"}));
    ObjectAt("A").SetActive(true);
    Frames(1);
    EXPECT_EQ(Events("A"), (Strings{"Start", "Update", "Late", "Fixed", "Update", "Late"}));
}

TEST_F(Lifecycle, ObjectShownDuringAFrameStartsTheNextFrame) {
    Open(kLifecycle);
    Recorder::onUpdate = [](Recorder& r) {
        // The hook is static and runs for each Recorder that updates, so it picks out A by name.
        // Kid becomes visible halfway through the frame and must not get even a LateUpdate until
        // it has started.
        if (r.owner()->name == "A") ObjectAt("Shelf").SetActive(true);
    };
    Frames(1);
    EXPECT_TRUE(Events("Kid").empty());
    Frames(1);
    EXPECT_EQ(Events("Kid").front(), "Start");
}

// Records the drawing and the physics steps in the same log as the behaviours.
struct StubPhysics : PhysicsSystem {
    void SceneLoaded(Scene& s) override {
        Recorder::log.push_back("Loaded:" + std::to_string(s.buildIndex));
    }
    void SceneUnloading(Scene& s) override {
        Recorder::log.push_back("Unloading:" + std::to_string(s.buildIndex));
    }
    void Step(float dt) override {
        // Steps have the same length whatever the frame time or time scale; only their number
        // changes.
        EXPECT_FLOAT_EQ(dt, Engine::kFixedStep);
        Recorder::log.push_back("Step");
    }
};
struct StubPresenter : Presenter {
    void Draw(Scene&) override { Recorder::log.push_back("Draw"); }
};

TEST_F(Lifecycle, OneFrameRunsItsWorkInOrder) {
    StubPhysics physics;
    StubPresenter presenter;
    Engine& e = Engine::Get();
    // Both stubs are attached before Open, otherwise "Loaded:0" would be missing from the log.
    e.SetPhysics(&physics);
    e.SetPresenter(&presenter);
    WriteScene(1, R"({"objects": [{"name": "B", "components": [{"type": "Recorder"}]}]})");
    Open(R"({"objects": [{"name": "A", "components": [{"type": "Recorder"}]}]})");

    // Frames end at 1/60, 2/60 and 3/60 s: physics steps fall in the second and third.
    Recorder::onStart = [](Recorder& r) {
        // Counted from the end of frame 1 at 0.0167 s, the call is due at 0.0467 s: after frame 2
        // ends at 0.0333 s and before frame 3 ends at 0.05 s.
        if (r.owner()->name == "A") r.Invoke("Ping", 0.03f);  // due in the third frame
    };
    Recorder::onUpdate = [](Recorder& r) {
        // Limits the request to one frame. The hook outlives the scene change and runs again for B
        // in frame 4, where it must do nothing.
        if (Engine::Get().frameCount() != 3) return;
        // Runs after drawing but before the scene is swapped, so it still reads index 0 and logs
        // "End:0".
        Engine::Get().AtEndOfFrame([] {
            Recorder::log.push_back("End:" + std::to_string(Engine::Get().ActiveSceneIndex()));
        });
        LoadScene(1);
        // LoadScene only makes a request; the old scene stays active for the rest of the frame.
        EXPECT_EQ(Engine::Get().ActiveSceneIndex(), 0);
        r.Note("Requested");
    };
    Frames(4);
    // Delayed calls run between Update and LateUpdate. Frame 4 ends at 0.0667 s and passes the
    // step at 0.06 s, so B gets a physics step in its very first frame: the time left over from
    // the old scene is carried across the load.
    EXPECT_EQ(Recorder::log, (Strings{
                                 "Loaded:0",
                                 // frame 1
                                 "Start:A",
                                 "Update:A",
                                 "Late:A",
                                 "Draw",
                                 // frame 2
                                 "Fixed:A",
                                 "Step",
                                 "Update:A",
                                 "Late:A",
                                 "Draw",
                                 // frame 3: the load waits for the end of the frame
                                 "Fixed:A",
                                 "Step",
                                 "Update:A",
                                 "Requested:A",
                                 "Ping:A",
                                 "Late:A",
                                 "Draw",
                                 "End:0",
                                 "Unloading:0",
                                 "Loaded:1",
                                 // frame 4, in the new scene
                                 "Start:B",
                                 "Fixed:B",
                                 "Step",
                                 "Update:B",
                                 "Late:B",
                                 "Draw",
                             }));
}

TEST_F(Lifecycle, PhysicsStepsFollowScaledTime) {
    struct Case {
        float scale, dt;
        int frames;
        long long steps;
    };
    // Expected steps are frames times the capped dt times the scale, divided by 0.02 s. Sixty
    // frames at half scale give 0.5 s and 25 steps; ten frames of 0.5 s count as 0.1 s each,
    // giving 1 s and 50 steps. A negative dt adds no time.
    const Case cases[] = {
        {1, 1.0f / 60, 60, 50},
        {1, 1.0f / 60, 600, 500},  // no drift over ten seconds
        {0.5f, 1.0f / 60, 60, 25},
        {1, 0.5f, 10, 50},  // long frames are cut to 0.1 s
        {1, -1, 10, 0},
        {0, 1.0f / 60, 60, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << " dt " << c.dt);
        // Each case needs the clock and the step count back at zero. The scale is set after this
        // call because Reset puts it back to 1.
        Engine::Get().Reset();
        Recorder::log.clear();
        Open(R"({"objects": [{"name": "A", "components": [{"type": "Recorder"}]}]})");
        Engine::Get().SetTimeScale(c.scale);
        for (int i = 0; i < c.frames; ++i) Engine::Get().Frame(c.dt);
        EXPECT_EQ(Engine::Get().physicsSteps(), c.steps);
        // Counted separately from physicsSteps() to show that each step brings exactly one
        // FixedUpdate, even when several fall in one frame.
        long long fixed = 0;
        for (auto& ev : Events("A")) fixed += ev == "Fixed";
        EXPECT_EQ(fixed, c.steps);
    }
}

TEST_F(Lifecycle, TimeScaleZeroKeepsFramesWithZeroDeltaTime) {
    Open(R"({"objects": [{"name": "A", "components": [{"type": "Recorder"}]}]})");
    Frames(1);
    std::vector<float> deltas;
    // Installed after the first frame, so deltas gets exactly the 30 paused ones. It refers to a
    // local, so it must not run once the test body returns; TearDown clears it.
    Recorder::onUpdate = [&](Recorder&) { deltas.push_back(Engine::Get().deltaTime()); };
    const double before = Engine::Get().time();
    Engine::Get().SetTimeScale(0);
    Frames(30);
    EXPECT_EQ(deltas, std::vector<float>(30, 0.0f));
    EXPECT_EQ(Engine::Get().time(), before);
    // Unscaled time counts the frame before the pause as well: 1 + 30 frames of 1/60 s.
    EXPECT_NEAR(Engine::Get().unscaledTime(), 31.0 / 60, 1e-5);
    EXPECT_FLOAT_EQ(Engine::Get().unscaledDeltaTime(), 1.0f / 60);
}

TEST_F(Lifecycle, TimeScaleOutlivesScenesUntilReset) {
    WriteScene(1, R"({"objects": []})");
    Open(R"({"objects": []})");
    Engine::Get().SetTimeScale(0.25f);
    Engine::Get().LoadSceneNow(1);
    EXPECT_FLOAT_EQ(Engine::Get().timeScale(), 0.25f);
    Frames(1);
    EXPECT_FLOAT_EQ(Engine::Get().deltaTime(), 0.25f / 60);
    // A negative scale is clamped to 0, so time can stop but not run backwards.
    Engine::Get().SetTimeScale(-1);
    EXPECT_EQ(Engine::Get().timeScale(), 0);
    Engine::Get().Reset();
    EXPECT_EQ(Engine::Get().timeScale(), 1);
}

// No frame is run here, so delivery does not wait for Start. Bus has two enabled behaviours and a
// disabled one, so each event to it is logged twice, not three times.
TEST_F(Lifecycle, EventsReachEveryEnabledBehaviourOfBothObjects) {
    Open(R"({"objects": [
      {"name": "Gate", "components": [{"type": "Recorder"}]},
      {"name": "Bus", "components": [{"type": "Recorder"}, {"type": "Recorder", "enabled": false},
                                     {"type": "Recorder"}]}]})");
    Engine& e = Engine::Get();
    GameObject& gate = ObjectAt("Gate");
    GameObject& bus = ObjectAt("Bus");
    e.DeliverTrigger(gate, bus, true);
    e.DeliverTrigger(gate, bus, false);
    Collision hit;
    hit.other = &gate;
    // A collision is delivered to the first object only. Unlike a trigger, Gate hears nothing
    // unless it gets a call of its own.
    e.DeliverCollision(bus, hit);
    for (auto phase :
         {Engine::PointerPhase::Down, Engine::PointerPhase::Drag, Engine::PointerPhase::Up})
        e.DeliverPointer(gate, phase, PointerEvent{});
    EXPECT_EQ(Recorder::log,
              (Strings{"Enter(Bus):Gate", "Enter(Gate):Bus", "Enter(Gate):Bus", "Exit(Bus):Gate",
                       "Exit(Gate):Bus", "Exit(Gate):Bus", "Hit(Gate):Bus", "Hit(Gate):Bus",
                       "Down:Gate", "Drag:Gate", "Up:Gate"}));

    Recorder::log.clear();
    // Hiding one side silences only that side: Bus is still told that Gate entered.
    gate.SetActive(false);
    e.DeliverTrigger(gate, bus, true);
    EXPECT_EQ(Recorder::log, (Strings{"Enter(Gate):Bus", "Enter(Gate):Bus"}));
}

// The key changes between frames, and the next frame sees the edge. "down" comes together with
// "held", while "up" comes in a frame where the key is no longer held; both edges are gone one
// frame later.
TEST_F(Lifecycle, KeyPressIsSeenForExactlyOneFrame) {
    Open(R"({"objects": [{"name": "A", "components": [{"type": "Recorder"}]}]})");
    Strings seen;
    Recorder::onUpdate = [&](Recorder&) {
        seen.push_back(std::string(Input::GetKeyDown("R") ? "down" : "") +
                       (Input::GetKey("R") ? "held" : "") + (Input::GetKeyUp("R") ? "up" : ""));
    };
    Input::SetKey("R", true);
    Frames(2);
    Input::SetKey("R", false);
    Frames(2);
    EXPECT_EQ(seen, (Strings{"downheld", "held", "up", ""}));
}

}  // namespace
}  // namespace enginetest
