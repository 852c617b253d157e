// The bus's five lamp loops: every picture and its length over a whole period, against tables
// written out from the patterns; extra chains from LightsOn and from a step called directly; and
// the timed calls a long run keeps waiting.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "../support/GameTest.h"
#include "app/GameClasses.h"
#include "game/Game.h"
#include "lights/BusLights.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Shared.h"

namespace lightstest {
namespace {

using engine::Engine;
using engine::GameObject;
using game::BusLights;

// Frames of 1 ms: both step times are whole numbers of them, so every step lands on the frame
// its time says.
constexpr float kFrame = 0.001f;

std::set<int> Span(int from, int to) {
    std::set<int> s;
    for (int n = from; n <= to; ++n) s.insert(n);
    return s;
}
std::set<int> AllBut(int dark, int count) {
    std::set<int> s = Span(1, count);
    s.erase(dark);
    return s;
}
const std::set<int> kOdd = {1, 3, 5, 7, 9, 11};
const std::set<int> kEven = {2, 4, 6, 8, 10};

struct Row {
    std::string op, next;
    std::set<int> shown;  // lamp numbers along the group, from 1
};

struct LoopCase {
    std::string group;  // the lamps' parent in the fixture
    std::vector<std::string> lamps;
    int frames;  // a step's length in frames
    std::vector<Row> rows;
};

const std::vector<std::string> kRow = {"One",   "Two",   "Three", "Fore", "Five",  "Six",
                                       "Seven", "Eight", "Nine",  "Ten",  "Eleven"};
std::vector<std::string> Lamps(const std::string& prefix, int count) {
    std::vector<std::string> v;
    for (int n = 0; n < count; ++n) v.push_back(prefix + kRow[n]);
    return v;
}

// In the order the loops start.
const std::vector<LoopCase>& Loops() {
    static const std::vector<LoopCase> loops = {
        {"Flasher",
         {"VipRed", "VipBlue"},
         100,
         {{"VipOne", "VipTwo", {1}},
          {"VipTwo", "VipThree", {}},
          {"VipThree", "VipFore", {1}},
          {"VipFore", "VipFive", {}},
          {"VipFive", "VipSix", {1}},
          {"VipSix", "VipSeven", {}},
          {"VipSeven", "VipEight", {2}},
          {"VipEight", "VipNine", {}},
          {"VipNine", "VipTen", {2}},
          {"VipTen", "VipEleven", {}},
          {"VipEleven", "VipTwelwe", {2}},
          {"VipTwelwe", "VipThirteen", {}},
          {"VipThirteen", "VipForteen", {1, 2}},
          {"VipForteen", "VipFifteen", {}},
          {"VipFifteen", "VipSixteen", {1, 2}},
          {"VipSixteen", "VipSeventeen", {}},
          {"VipSeventeen", "VipEighteen", {1, 2}},
          {"VipEighteen", "VipOne", {}}}},
        // SellEighteen and SellNineteen: one picture for two steps.
        {"ShellRow",
         Lamps("Shell", 11),
         100,
         {{"SellOne", "SellTwo", Span(1, 1)},
          {"SellTwo", "SellThree", Span(1, 2)},
          {"SellThree", "SellFore", Span(1, 3)},
          {"SellFore", "SellFive", Span(1, 4)},
          {"SellFive", "SellSix", Span(1, 5)},
          {"SellSix", "SellSeven", Span(1, 6)},
          {"SellSeven", "SellEight", Span(1, 7)},
          {"SellEight", "SellNine", Span(1, 8)},
          {"SellNine", "SellTen", Span(1, 9)},
          {"SellTen", "SellEleven", Span(1, 10)},
          {"SellEleven", "SellTwelwe", Span(1, 11)},
          {"SellTwelwe", "SellThirteen", Span(1, 10)},
          {"SellThirteen", "SellForteen", Span(1, 9)},
          {"SellForteen", "SellFifteen", Span(1, 8)},
          {"SellFifteen", "SellSixteen", Span(1, 7)},
          {"SellSixteen", "SellSeventeen", Span(1, 6)},
          {"SellSeventeen", "SellEighteen", Span(1, 5)},
          {"SellEighteen", "SellNineteen", Span(1, 4)},
          {"SellNineteen", "SellTwenty", Span(1, 4)},
          {"SellTwenty", "SellTwentyOne", Span(1, 3)},
          {"SellTwentyOne", "SellOne", Span(1, 2)}}},
        // F and G: one picture for two steps.
        {"TopRow",
         Lamps("ShellTop", 7),
         100,
         {{"TopOne", "TopTwo", Span(1, 1)},
          {"TopTwo", "Topthree", Span(1, 2)},
          {"Topthree", "TopFore", Span(1, 3)},
          {"TopFore", "TopFive", Span(1, 4)},
          {"TopFive", "TopSix", Span(1, 5)},
          {"TopSix", "TopSeven", Span(1, 6)},
          {"TopSeven", "TopEight", Span(1, 7)},
          {"TopEight", "TopNine", Span(2, 7)},
          {"TopNine", "TopTen", Span(3, 7)},
          {"TopTen", "TopEleven", Span(4, 7)},
          {"TopEleven", "TopTwelwe", Span(5, 7)},
          {"TopTwelwe", "TopThirteen", Span(6, 7)},
          {"TopThirteen", "TopForteen", Span(7, 7)},
          {"TopForteen", "A", Span(6, 7)},
          {"A", "B", Span(5, 7)},
          {"B", "C", Span(4, 7)},
          {"C", "D", Span(3, 7)},
          {"D", "E", Span(2, 7)},
          {"E", "F", Span(1, 7)},
          {"F", "G", Span(1, 6)},
          {"G", "H", Span(1, 6)},
          {"H", "I", Span(1, 5)},
          {"I", "J", Span(1, 4)},
          {"J", "K", Span(1, 3)},
          {"K", "TopOne", Span(1, 2)}}},
        {"SideRow", Lamps("Side", 11), 80, {{"AA", "AB", AllBut(1, 11)},
                                            {"AB", "AC", AllBut(2, 11)},
                                            {"AC", "AD", AllBut(3, 11)},
                                            {"AD", "AE", AllBut(4, 11)},
                                            {"AE", "AF", AllBut(5, 11)},
                                            {"AF", "AG", AllBut(6, 11)},
                                            {"AG", "AH", AllBut(7, 11)},
                                            {"AH", "AI", AllBut(8, 11)},
                                            {"AI", "AJ", AllBut(9, 11)},
                                            {"AJ", "AK", AllBut(10, 11)},
                                            {"AK", "AL", AllBut(11, 11)},
                                            {"AL", "AM", AllBut(1, 11)},
                                            {"AM", "AN", AllBut(2, 11)},
                                            {"AN", "AO", AllBut(3, 11)},
                                            {"AO", "AP", AllBut(4, 11)},
                                            {"AP", "AQ", AllBut(5, 11)},
                                            {"AQ", "AR", AllBut(6, 11)},
                                            {"AR", "AS", AllBut(7, 11)},
                                            {"AS", "AT", AllBut(8, 11)},
                                            {"AT", "AU", AllBut(9, 11)},
                                            {"AU", "AV", AllBut(10, 11)},
                                            {"AV", "AAA", AllBut(11, 11)},
                                            {"AAA", "BBB", AllBut(1, 11)},
                                            {"BBB", "CCC", AllBut(2, 11)},
                                            {"CCC", "DDD", AllBut(3, 11)},
                                            {"DDD", "EEE", AllBut(4, 11)},
                                            {"EEE", "FFF", AllBut(5, 11)},
                                            {"FFF", "GGG", AllBut(6, 11)},
                                            {"GGG", "HHH", AllBut(7, 11)},
                                            {"HHH", "III", AllBut(8, 11)},
                                            {"III", "JJJ", AllBut(9, 11)},
                                            {"JJJ", "KKK", AllBut(10, 11)},
                                            {"KKK", "LLL", AllBut(11, 11)},
                                            {"LLL", "MMM", kOdd},
                                            {"MMM", "NNN", kEven},
                                            {"NNN", "OOO", kOdd},
                                            {"OOO", "PPP", kEven},
                                            {"PPP", "QQQ", kOdd},
                                            {"QQQ", "AA", kEven}}},
        {"SoundRow",
         Lamps("Sound", 9),
         80,
         {{"BA", "BB", AllBut(1, 9)},
          {"BB", "BC", AllBut(2, 9)},
          {"BC", "BD", AllBut(3, 9)},
          {"BD", "BE", AllBut(4, 9)},
          {"BE", "BF", AllBut(5, 9)},
          {"BF", "BG", AllBut(6, 9)},
          {"BG", "BH", AllBut(7, 9)},
          {"BH", "BI", AllBut(8, 9)},
          {"BI", "BA", AllBut(9, 9)}}},
    };
    return loops;
}

// One chain of a loop: the frame its first step ran in and that step's row.
struct Chain {
    long long frame;
    int row;
};

class BusLightsTest : public gametest::GameTest {
protected:
    // Loads the fixture and runs its first frame, which starts the loops.
    BusLights& Load(float dt = kFrame) {
        Engine::Get().LoadSceneFile(
            std::string(INTERCITY_TEST_FIXTURES) + "/lights/bus_lights.json", 2);
        Frame(dt);
        BusLights* lights = engine::FindObjectOfType<BusLights>();
        EXPECT_NE(lights, nullptr);
        return *lights;
    }
    void Frame(float dt = kFrame) {
        Engine::Get().Frame(dt);
        ++frame_;
    }
    long long frame() const { return frame_; }

    // The group's picture, a mark a lamp: 'o' shown, '.' hidden.
    std::string Picture(const LoopCase& loop) const {
        std::string p;
        for (const std::string& lamp : loop.lamps) {
            GameObject* o = Engine::Get().scene()->Find("Bus/Lamps/" + loop.group + "/" + lamp);
            EXPECT_NE(o, nullptr) << lamp;
            p += o && o->activeSelf() ? 'o' : '.';
        }
        return p;
    }
    static std::string Expected(const LoopCase& loop, int row) {
        std::string p;
        for (std::size_t n = 1; n <= loop.lamps.size(); ++n)
            p += loop.rows[row].shown.count(static_cast<int>(n)) ? 'o' : '.';
        return p;
    }
    // The timed calls waiting for one loop's steps, by operation.
    static std::multiset<std::string> Waiting(const LoopCase& loop) {
        std::set<std::string> ops;
        for (const Row& r : loop.rows) ops.insert(r.op);
        std::multiset<std::string> waiting;
        for (const engine::TimedCall& c : Engine::Get().scheduler().Snapshot())
            if (ops.count(c.op->name)) waiting.insert(c.op->name);
        return waiting;
    }

    // Runs up to `until` (a frame number) checking every frame that each group shows the step of
    // whichever of its chains ran last, and that each chain keeps one call waiting, for the
    // row after the one it showed.
    void ExpectChains(const std::vector<std::vector<Chain>>& chains, long long until) {
        for (; frame() <= until; Frame()) {
            for (std::size_t l = 0; l < Loops().size(); ++l) {
                const LoopCase& loop = Loops()[l];
                const int steps = static_cast<int>(loop.rows.size());
                long long latest = -1;
                int shown = 0;
                std::multiset<std::string> next;
                for (const Chain& c : chains[l]) {
                    if (c.frame > frame()) continue;
                    long long ran = (frame() - c.frame) / loop.frames;
                    int row = static_cast<int>((c.row + ran) % steps);
                    next.insert(loop.rows[row].next);
                    // A later chain wins a frame both ran in: it was started after.
                    if (c.frame + ran * loop.frames >= latest) {
                        latest = c.frame + ran * loop.frames;
                        shown = row;
                    }
                }
                if (latest < 0) continue;
                ASSERT_EQ(Picture(loop), Expected(loop, shown))
                    << loop.group << " at frame " << frame() << ", step " << loop.rows[shown].op;
                ASSERT_EQ(Waiting(loop), next) << loop.group << " at frame " << frame();
            }
        }
    }

private:
    long long frame_ = 0;
};

TEST_F(BusLightsTest, EachLoopShowsItsStepsInTurnForTheirStepTimes) {
    Load();
    // The first steps at once: VipRed, ShellOne and ShellTopOne lit, SideOne and SoundOne dark.
    EXPECT_EQ(Picture(Loops()[0]), "o.");
    EXPECT_EQ(Picture(Loops()[1]), "o..........");
    EXPECT_EQ(Picture(Loops()[2]), "o......");
    EXPECT_EQ(Picture(Loops()[3]), ".oooooooooo");
    EXPECT_EQ(Picture(Loops()[4]), ".oooooooo");
    // One whole period of the longest loop (3.12 s) and into the next: several of the others.
    std::vector<std::vector<Chain>> one(Loops().size(), {{frame(), 0}});
    ExpectChains(one, frame() + 3500);
    EXPECT_EQ(Engine::Get().scheduler().Pending(), Loops().size());
}

TEST_F(BusLightsTest, LightsOnWhileRunningAddsASecondChainToEveryLoop) {
    BusLights& lights = Load();
    std::vector<std::vector<Chain>> chains(Loops().size(), {{frame(), 0}});
    // Between steps of every loop, so the two chains interleave.
    ExpectChains(chains, frame() + 335);
    lights.LightsOn();
    for (auto& c : chains) c.push_back({frame(), 0});
    EXPECT_EQ(Engine::Get().scheduler().Pending(), 2 * Loops().size());
    ExpectChains(chains, frame() + 3200);

    // Each further call adds one more.
    lights.LightsOn();
    for (auto& c : chains) c.push_back({frame(), 0});
    ExpectChains(chains, frame() + 400);
    EXPECT_EQ(Engine::Get().scheduler().Pending(), 3 * Loops().size());
}

TEST_F(BusLightsTest, AStepCalledDirectlyAddsAChainToItsLoopOnly) {
    BusLights& lights = Load();
    std::vector<std::vector<Chain>> chains(Loops().size(), {{frame(), 0}});
    ExpectChains(chains, frame() + 250);
    lights.SellTen();
    chains[1].push_back({frame(), 9});
    EXPECT_EQ(Engine::Get().scheduler().Pending(), Loops().size() + 1);
    ExpectChains(chains, frame() + 2200);
}

TEST_F(BusLightsTest, ALongRunKeepsOneCallWaitingPerLoop) {
    Load(Engine::kHeadlessFrame);
    std::size_t fewest = 1000, most = 0;
    std::string lastFlasher;
    int flasherChanges = 0;
    for (int f = 0; f < 60 * 60 * 10; ++f) {  // ten minutes
        Engine::Get().Frame(Engine::kHeadlessFrame);
        std::size_t pending = Engine::Get().scheduler().Pending();
        fewest = std::min(fewest, pending);
        most = std::max(most, pending);
        std::string p = Picture(Loops()[0]);
        if (p != lastFlasher) ++flasherChanges;
        lastFlasher = p;
    }
    EXPECT_EQ(fewest, Loops().size());
    EXPECT_EQ(most, Loops().size());
    // And the loops are still going: the flasher changes every step.
    EXPECT_GT(flasherChanges, 5000);
}

}  // namespace
}  // namespace lightstest
