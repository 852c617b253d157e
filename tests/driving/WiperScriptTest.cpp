// The wipers over a whole period of all three rhythms (12 s): each object flips every
// half-period, objects of one rhythm and start state flip together.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "CabinScene.h"

namespace drivingtest {
namespace {

class WiperScriptTest : public CabinScene {};

double HalfPeriod(int n) {
    if (n == 1 || n == 4) return 1;
    for (int two : {2, 3, 5, 6, 7, 9, 11, 13, 15, 17})
        if (n == two) return 2;
    return 3;
}

TEST_F(WiperScriptTest, EachObjectBlinksWithItsHalfPeriod) {
    // Steady frames, and frames whose length changes from one to the next.
    const std::vector<std::vector<float>> rates = {{1.0f / 60}, {1.0f / 60, 1.0f / 20, 1.0f / 45}};
    for (const std::vector<float>& frames : rates) {
        SCOPED_TRACE(std::to_string(frames.size()) + " frame lengths");
        size_t frame = 0;
        Engine::Get().Reset();
        Load("wipers.json");
        double start = Engine::Get().time();
        // The fixture starts the odd objects shown and the even ones hidden.
        std::map<int, std::vector<double>> flips;
        std::map<int, bool> state;
        for (int n = 1; n <= 20; ++n) {
            state[n] = Shown("Wipers/W" + std::to_string(n));
            EXPECT_EQ(state[n], n % 2 == 1) << n;
        }
        // Frame times from the first frame, which already saw the start states.
        std::vector<double> times = {0};
        while (times.back() < 14) {
            Frame(frames[frame++ % frames.size()]);
            times.push_back(Engine::Get().time() - start);
            for (int n = 1; n <= 20; ++n) {
                bool now = Shown("Wipers/W" + std::to_string(n));
                if (now != state[n]) flips[n].push_back(times.back());
                state[n] = now;
            }
        }
        // The first frame at or after `t`; -1 when the run ended before it.
        auto frameAt = [&](double t) {
            auto at = std::lower_bound(times.begin(), times.end(), t - 1e-6);
            return at == times.end() ? -1.0 : *at;
        };
        for (int n = 1; n <= 20; ++n) {
            SCOPED_TRACE("W" + std::to_string(n));
            double d = HalfPeriod(n);
            ASSERT_GE(flips[n].size(), static_cast<size_t>(12 / d)) << "a whole period";
            // Each flip lands on the first frame d after the first frame that saw the previous
            // state, which is the frame after the previous flip.
            double seen = 0;
            for (size_t k = 0; k < flips[n].size(); ++k) {
                EXPECT_EQ(flips[n][k], frameAt(seen + d)) << "flip " << k;
                auto next = std::upper_bound(times.begin(), times.end(), flips[n][k]);
                seen = next == times.end() ? times.back() : *next;
            }
            // And no flip was left out at the end.
            EXPECT_GT(seen + d, times.back() - 1e-6);
            EXPECT_EQ(flips[n].size() % 2 == 0, state[n] == (n % 2 == 1));
        }
        // The blinking keeps no timed calls waiting.
        EXPECT_EQ(Engine::Get().scheduler().Pending(), 0u);
        EXPECT_EQ(flips[1], flips[4]);
        EXPECT_EQ(flips[3], flips[5]);
        EXPECT_EQ(flips[10], flips[20]);
    }
}

}  // namespace
}  // namespace drivingtest
