// Timed calls: due order, scaled time, inactive targets, scene unloads and bad names.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "EngineFixture.h"
#include "platform/engine/Scheduler.h"

namespace enginetest {
namespace {

using namespace engine;

const char* kOne = R"({"objects": [{"name": "A", "components": [{"type": "Recorder"}]}]})";

using TimedCalls = EngineFixture;

// The timed operations run so far, without the lifecycle calls.
Strings Calls(const std::string& object) {
    Strings out;
    // Lifecycle calls are told apart by name alone, so an operation with one of these four names
    // would be dropped too.
    for (auto& e : Events(object))
        if (e != "Start" && e != "Update" && e != "Fixed" && e != "Late") out.push_back(e);
    return out;
}

// Calls are scheduled out of due order on purpose, with one tie, so that running them as they were
// added would fail.
TEST_F(TimedCalls, RunInDueOrderThenInSchedulingOrder) {
    Open(kOne);
    Recorder::onStart = [](Recorder& r) {
        r.Invoke("Tock", 0.3f);
        r.Invoke("Ping", 0.1f);
        r.Invoke("Pong", 0.1f);  // same time as Ping, scheduled after it
        r.Invoke("Tick", 0.012f);
        r.Invoke("Chain", 0.005f);  // due before Tick in the same frame
    };
    // Start runs in the first frame. The second comes 1/60 s, about 0.0167 s, later, which passes
    // both 0.005 and 0.012.
    Frames(2);
    EXPECT_EQ(Calls("A"), (Strings{"Chain", "Tick"}));
    Frames(30);
    // The first Ping comes from Chain, which schedules one with no delay; the second is the one
    // due at 0.1 s.
    EXPECT_EQ(Calls("A"), (Strings{"Chain", "Tick", "Ping", "Ping", "Pong", "Tock"}));
}

TEST_F(TimedCalls, CountScaledTimeAndStopAtScaleZero) {
    Open(kOne);
    Recorder::onStart = [](Recorder& r) { r.Invoke("Ping", 0.04f); };
    Frames(1);
    Engine::Get().SetTimeScale(0);
    Frames(100);
    EXPECT_TRUE(Calls("A").empty());
    // Physics runs on scaled time too, and the single frame before the pause was too short for a
    // step.
    EXPECT_EQ(Engine::Get().physicsSteps(), 0);
    EXPECT_EQ(Engine::Get().scheduler().Pending(), 1u);

    Engine::Get().SetTimeScale(1);
    // The delay resumes where it stopped: two frames add about 0.033 s, short of 0.04, and the
    // third makes it 0.05.
    Frames(2);
    EXPECT_TRUE(Calls("A").empty());
    Frames(1);
    EXPECT_EQ(Calls("A"), Strings{"Ping"});
}

TEST_F(TimedCalls, ACallDueAtOnceWaitsWhilePaused) {
    Open(kOne);
    Frames(1);
    Engine::Get().SetTimeScale(0);
    // The call is due as soon as it is scheduled, so comparing times alone would run it. The pause
    // itself has to hold it back.
    ObjectAt("A").GetComponent<Recorder>()->Invoke("Ping", 0);
    Frames(10);
    EXPECT_TRUE(Calls("A").empty());
    Engine::Get().SetTimeScale(1);
    Frames(1);
    EXPECT_EQ(Calls("A"), Strings{"Ping"});
}

TEST_F(TimedCalls, HalfSpeedTakesTwiceTheFrames) {
    Open(kOne);
    Engine::Get().SetTimeScale(0.5f);
    Recorder::onStart = [](Recorder& r) { r.Invoke("Ping", 0.1f); };
    // The delay starts in frame 1, when Start runs, so only 11 of these frames count towards it:
    // 11/120 s is about 0.092 s of game time, short of 0.1.
    Frames(12);  // 0.2 s of real time is only 0.1 s of game time
    EXPECT_TRUE(Calls("A").empty());
    Frames(2);
    EXPECT_EQ(Calls("A"), Strings{"Ping"});
}

TEST_F(TimedCalls, FireOnHiddenObjectsAndDisabledBehaviours) {
    Open(R"({"objects": [
      {"name": "A", "components": [{"type": "Recorder"}]},
      {"name": "B", "components": [{"type": "Recorder"}]}]})");
    Recorder::onStart = [](Recorder& r) { r.Invoke("Ping", 0.05f); };
    Frames(1);
    // A is hidden as an object while B only has its behaviour switched off. Both lose their Update
    // and Late calls but keep the timed one.
    ObjectAt("A").SetActive(false);
    RecorderAt("B").enabled = false;
    Frames(5);
    EXPECT_EQ(Events("A"), (Strings{"Start", "Update", "Late", "Ping"}));
    EXPECT_EQ(Events("B"), (Strings{"Start", "Update", "Late", "Ping"}));
}

TEST_F(TimedCalls, AreDroppedWhenTheirSceneUnloads) {
    WriteScene(1, R"({"objects": [{"name": "B", "components": [{"type": "Recorder"}]}]})");
    Open(kOne);
    Recorder::onStart = [](Recorder& r) {
        // The hook also runs for B in the new scene, where another Ping would blur the result.
        if (r.owner()->name == "A") r.Invoke("Ping", 0.05f);
    };
    Frames(1);
    ASSERT_EQ(Engine::Get().scheduler().Pending(), 1u);
    Engine::Get().LoadSceneNow(1);
    // Dropped during the load, not when due. A pending call points at its target, which goes away
    // with the old scene.
    EXPECT_EQ(Engine::Get().scheduler().Pending(), 0u);
    Frames(10);
    EXPECT_TRUE(Calls("A").empty());
}

TEST_F(TimedCalls, RefuseUnknownOperationsAndOperationsWithArguments) {
    Open(kOne);
    Recorder& r = RecorderAt("A");
    const std::pair<const char*, const char*> cases[] = {
        {"Nope", "unknown operation Recorder.Nope"},
        {"Add", "Recorder.Add, which takes arguments"},
    };
    for (auto& [op, message] : cases) {
        SCOPED_TRACE(op);
        // Emptied for each case, so that the count of 2 below is one message from Schedule and one
        // from Invoke.
        errors.clear();
        EXPECT_FALSE(Engine::Get().Schedule(r, op, 0));
        r.Invoke(op, 0);
        EXPECT_EQ(ErrorsContaining(message), 2);
        EXPECT_EQ(Engine::Get().scheduler().Pending(), 0u);
    }
    Frames(2);
    // Add must not have run with made-up arguments.
    EXPECT_EQ(r.count, 0);
}

TEST_F(TimedCalls, DelayZeroFromATimedCallRunsInTheNextFrame) {
    Open(kOne);
    // The timed pass comes after Update and before Late, so a call made in Start with no delay
    // still runs in the same frame.
    Recorder::onStart = [](Recorder& r) { r.Invoke("Chain", 0); };
    Frames(1);
    // Chain schedules Ping at once; the pass that ran Chain must not run it.
    EXPECT_EQ(Events("A"), (Strings{"Start", "Update", "Chain", "Late"}));
    Frames(1);
    EXPECT_EQ(Events("A"),
              (Strings{"Start", "Update", "Chain", "Late", "Fixed", "Update", "Ping", "Late"}));
}

TEST(Scheduler, RunsThousandsOfCallsInDueThenSchedulingOrder) {
    constexpr int kCalls = 5000;
    Scheduler s;
    Behaviour target;
    // Sized once and not grown afterwards, because the scheduler is handed pointers to these
    // elements and growth would move them.
    std::vector<OpInfo> ops(kCalls);
    std::vector<double> due(kCalls);
    std::vector<std::pair<int, double>> fired;  // call, pass it ran in
    // Captured by reference and used as the loop variable below, so each call can note the pass it
    // ran in.
    double now = 0;
    for (int i = 0; i < kCalls; ++i) {
        // 7919 shares no factor with 1000, so the times come out scrambled and repeat every 1000
        // calls: call 1 is due at 9.19, call 2 at 8.38 and call 1001 at 9.19 again.
        due[i] = (i * 7919 % 1000) / 100.0;  // 0 to 9.99 s, five calls at each time
        ops[i].call = [&fired, &now, i](Behaviour&, const std::vector<Value>&) {
            fired.push_back({i, now});
        };
        s.Schedule(due[i], &target, &ops[i]);
    }
    EXPECT_EQ(s.Pending(), static_cast<size_t>(kCalls));
    auto snapshot = s.Snapshot();
    ASSERT_EQ(snapshot.size(), static_cast<size_t>(kCalls));
    EXPECT_EQ(snapshot.front().due, 0);
    EXPECT_EQ(snapshot.back().due, 9.99);

    // Steps of 0.25 are exact in binary, so the passes do not drift. The call due at 9.19 runs in
    // the pass at 9.25, and the latest, at 9.99, in the pass at 10.
    for (now = 0; now <= 10.5; now += 0.25) s.RunDue(now);
    ASSERT_EQ(fired.size(), static_cast<size_t>(kCalls));
    EXPECT_EQ(s.Pending(), 0u);
    for (size_t k = 0; k < fired.size(); ++k) {
        auto [i, pass] = fired[k];
        EXPECT_LE(due[i], pass);
        EXPECT_GT(due[i], pass - 0.25);  // in the first pass it was due
        if (k > 0) {
            int j = fired[k - 1].first;
            // Equal times must keep scheduling order, so call 1 comes before call 1001.
            EXPECT_TRUE(due[j] < due[i] || (due[j] == due[i] && j < i)) << j << " before " << i;
        }
    }
}

}  // namespace
}  // namespace enginetest
