// The wipers over a whole period of all three rhythms (12 s): each object flips every
// half-period, objects of one rhythm and start state flip together.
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
    for (float dt : {1.0f / 60, 1.0f / 24}) {
        SCOPED_TRACE("frame " + std::to_string(dt));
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
        while (Engine::Get().time() - start < 12.5) {
            Frame(dt);
            for (int n = 1; n <= 20; ++n) {
                bool now = Shown("Wipers/W" + std::to_string(n));
                if (now != state[n]) flips[n].push_back(Engine::Get().time() - start);
                state[n] = now;
            }
        }
        for (int n = 1; n <= 20; ++n) {
            SCOPED_TRACE("W" + std::to_string(n));
            double d = HalfPeriod(n);
            ASSERT_EQ(flips[n].size(), static_cast<size_t>(12 / d));
            // Each flip lands d after the frame that saw the previous state.
            for (size_t k = 0; k < flips[n].size(); ++k)
                EXPECT_NEAR(flips[n][k], (k + 1) * d, (k + 1) * dt + 1e-3) << k;
            EXPECT_EQ(state[n], n % 2 == 1) << "a whole period ends as it began";
        }
        EXPECT_EQ(flips[1], flips[4]);
        EXPECT_EQ(flips[3], flips[5]);
        EXPECT_EQ(flips[10], flips[20]);
    }
}

}  // namespace
}  // namespace drivingtest
