/*
 * Checks how trips between fourteen towns are numbered, turned back into town pairs and laid over
 * lettered road segments. Each origin owns a run of thirteen numbers, one for each other town, so
 * Jaffna's end at 13 and Kilinochchi's start at 14. Known trips pin the exact numbers, and a sweep
 * over all pairs then proves that numbering and decoding undo each other. The remaining tests
 * cover numbers and towns outside the range, name lookup and the scene of each region.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/RouteNetwork.h"

namespace rn = game::RouteNetwork;

namespace {

// Segment names are sorted because the table lists them alphabetically, while a path yields them
// in travel order. A trip and its return therefore compare equal.
std::string Lit(int o, int d) {
    std::string s;
    for (int i : rn::PathSegments(o, d)) s += rn::SegmentAt(i).name;
    std::sort(s.begin(), s.end());
    return s;
}

TEST(RouteNetwork, RouteNumbersOfKnownTrips) {
    struct Case {
        int o, d, route;
        const char* segments;
    } cases[] = {
        {rn::Jaffna, rn::Kilinochchi, 1, "A"},        {rn::Jaffna, rn::Puttalama, 12, "ACFIJKL"},
        {rn::Jaffna, rn::NuwaraEliya, 13, "ACFIJM"},  {rn::Kilinochchi, rn::Jaffna, 14, "A"},
        {rn::Kilinochchi, rn::Mullativu, 15, "B"},    {rn::Kilinochchi, rn::Vavuniya, 16, "C"},
        {rn::Mannar, rn::Trincomalee, 57, "DE"},      {rn::Batticaloa, rn::Jaffna, 105, "ACFGH"},
        {rn::Kandy, rn::Jaffna, 131, "ACFIJ"},        {rn::Kurunegala, rn::Puttalama, 155, "L"},
        {rn::NuwaraEliya, rn::Jaffna, 170, "ACFIJM"}, {rn::NuwaraEliya, rn::Puttalama, 182, "KLM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(rn::TownName(c.o) + " to " + rn::TownName(c.d));
        EXPECT_EQ(rn::RouteNumber(c.o, c.d), c.route);
        EXPECT_EQ(Lit(c.o, c.d), c.segments);
        EXPECT_EQ(rn::SegmentCount(c.route), static_cast<int>(std::string(c.segments).size()));
    }
}

TEST(RouteNetwork, EveryRouteDecodesToItsOwnPair) {
    std::set<int> seen;
    int longest = 0;
    for (int o = 1; o <= 14; ++o)
        for (int d = 1; d <= 14; ++d) {
            int r = rn::RouteNumber(o, d);
            if (o == d) {
                EXPECT_EQ(r, 0);
                continue;
            }
            ASSERT_GE(r, 1);
            ASSERT_LE(r, 182);
            // insert reports false for a number already present, so two pairs sharing a route fail
            // here. With 14 * 13 = 182 pairs in the range 1 to 182, no number is left over.
            EXPECT_TRUE(seen.insert(r).second) << "route " << r << " given twice";
            int o2 = 0, d2 = 0;
            ASSERT_TRUE(rn::Decode(r, o2, d2));
            EXPECT_EQ(o2, o);
            EXPECT_EQ(d2, d);
            std::vector<int> path = rn::Path(o, d);
            EXPECT_EQ(path.front(), o);
            EXPECT_EQ(path.back(), d);
            longest = std::max(longest, rn::SegmentCount(r));
        }
    EXPECT_EQ(seen.size(), 182u);
    EXPECT_EQ(longest, 7);
}

TEST(RouteNetwork, NumbersThatAreNotRoutes) {
    int o, d;
    for (int r : {0, -1, 183, 1000}) {
        EXPECT_FALSE(rn::Decode(r, o, d)) << r;
        EXPECT_EQ(rn::SegmentCount(r), 0) << r;
    }
    EXPECT_EQ(rn::RouteNumber(0, 3), 0);
    EXPECT_EQ(rn::RouteNumber(3, 15), 0);
    EXPECT_TRUE(rn::Path(0, 3).empty());
}

TEST(RouteNetwork, TownNamesAndRegionScenes) {
    EXPECT_EQ(rn::TownByName("Nuwara Eliya"), rn::NuwaraEliya);
    EXPECT_EQ(rn::TownByName("NuwaraEliya"), rn::NuwaraEliya);
    EXPECT_EQ(rn::TownByName("kandy"), rn::Kandy);
    EXPECT_EQ(rn::TownByName("Colombo"), 0);
    // Indexed by town number less one, so town 3 has scene 13. The order is irregular and cannot
    // be computed from the town.
    const int scenes[] = {2, 3, 13, 4, 14, 15, 5, 9, 10, 6, 7, 11, 12, 8};
    for (int t = 1; t <= 14; ++t) EXPECT_EQ(rn::RegionScene(t), scenes[t - 1]) << rn::TownName(t);
}

}  // namespace
