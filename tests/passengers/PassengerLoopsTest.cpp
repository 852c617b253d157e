// The queue at the bus stand and the walkers' walk cycle, step by step against their tables:
// which walkers or poses each step shows, the step it schedules next and after how long.
#include <string>
#include <vector>

#include "PassengerScene.h"
#include "platform/render/Render.h"

namespace passengertest {
namespace {

constexpr double kFrame = Engine::kHeadlessFrame;

// A step of the queue: the walker it shows (1 to 9), the step after 2 s, the step that hides
// the walker after 4.5 s, and the walkers in sight ('1') just after the step and 1 s later,
// once the queue has gone round.
struct QueueStep {
    const char* step;
    int shows;
    const char* next;
    const char* hide;
    const char* justAfter;
    const char* later;
};
const QueueStep kQueue[] = {
    {"A", 1, "B", "J", "100000011", "100000001"}, {"B", 2, "C", "K", "110000001", "110000000"},
    {"C", 3, "D", "L", "111000000", "011000000"}, {"D", 4, "E", "M", "011100000", "001100000"},
    {"E", 5, "F", "N", "001110000", "000110000"}, {"F", 6, "G", "O", "000111000", "000011000"},
    {"G", 7, "H", "P", "000011100", "000001100"}, {"H", 8, "I", "Q", "000001110", "000000110"},
    {"I", 9, "A", "R", "000000111", "000000011"},
};

// A step of the walk cycle: the pose it draws ('1' for the renderer enabled) and the next step.
struct PoseStep {
    const char* step;
    const char* poses;
    const char* next;
};
const PoseStep kWalk[] = {
    {"A", "100", "B"}, {"B", "010", "C"}, {"C", "001", "D"}, {"D", "010", "A"}};

class PassengerLoopsTest : public PassengerScene {
protected:
    void SetUp() override {
        PassengerScene::SetUp();
        Load("stops.json");
    }
    std::string Walkers() const {
        std::string p;
        for (int i = 1; i <= 9; ++i) p += Shown("Queue/Walker" + std::to_string(i)) ? '1' : '0';
        return p;
    }
    std::string Poses(int walker) const {
        std::string p;
        for (int i = 1; i <= 3; ++i) {
            std::string path =
                "Queue/Walker" + std::to_string(walker) + "/Pose" + std::to_string(i);
            p += Find(path)->GetComponent<engine::MeshRenderer>()->enabled ? '1' : '0';
        }
        return p;
    }
    static void RunTo(double t) {
        while (Engine::Get().time() < t - 1e-9) Frame();
    }
};

TEST_F(PassengerLoopsTest, TheQueueShowsAWalkerEveryTwoSecondsForFourAndAHalf) {
    // The first walker comes at scene start, alone; then twice round the table.
    EXPECT_EQ(Walkers(), "100000000");
    double stepAt = Engine::Get().time();
    for (int k = 0; k < 18; ++k) {
        const QueueStep& s = kQueue[k % 9];
        SCOPED_TRACE(std::string("step ") + s.step + " round " + std::to_string(k / 9 + 1));
        EXPECT_TRUE(Shown("Queue/Walker" + std::to_string(s.shows)));
        EXPECT_NEAR(Due("GettingPassengers", s.next), stepAt + 2, 1e-5);
        EXPECT_NEAR(Due("GettingPassengers", s.hide), stepAt + 4.5, 1e-5);
        if (k >= 9) {
            RunTo(stepAt + 0.25);
            EXPECT_EQ(Walkers(), s.justAfter);
            RunTo(stepAt + 1);
            EXPECT_EQ(Walkers(), s.later);
        }
        // The next step runs on the first frame its delay allows.
        double due = Due("GettingPassengers", s.next);
        RunTo(due);
        EXPECT_LT(Engine::Get().time() - due, kFrame);
        stepAt = Engine::Get().time();
    }
}

TEST_F(PassengerLoopsTest, AWalkerCyclesThroughItsThreePosesEveryPointEightSeconds) {
    // A walker not yet started draws all three poses; its first step sets all three renderers.
    ASSERT_EQ(Poses(3), "111");
    RunTo(Engine::Get().time() + 4.1);
    ASSERT_TRUE(Shown("Queue/Walker3"));
    Frame();
    GameObject* walker = Find("Queue/Walker3");
    auto pending = [&](std::string& op) {
        for (const engine::TimedCall& c : Engine::Get().scheduler().Snapshot())
            if (c.target->owner() == walker) {
                op = c.op->name;
                return c.due;
            }
        return -1.0;
    };
    std::string next;
    ASSERT_GT(pending(next), 0);
    int k = 0;
    while (kWalk[k].next != next) ++k;
    // Twice round the cycle: each pose holds until the next step falls due, and the next step
    // runs on the first frame its delay allows.
    for (int n = 0; n < 8; ++n, k = (k + 1) % 4) {
        const PoseStep& s = kWalk[k];
        SCOPED_TRACE(std::string("step ") + s.step);
        double due = pending(next);
        ASSERT_EQ(next, s.next);
        EXPECT_NEAR(due - Engine::Get().time(), 0.2, 0.2 - 1e-6);
        while (Engine::Get().time() < due - 1e-9) {
            ASSERT_EQ(Poses(3), s.poses);
            Frame();
        }
        EXPECT_LT(Engine::Get().time() - due, kFrame);
        EXPECT_EQ(Poses(3), kWalk[(k + 1) % 4].poses);
        std::string after;
        EXPECT_NEAR(pending(after) - due, 0.2, kFrame);
    }
}

}  // namespace
}  // namespace passengertest
