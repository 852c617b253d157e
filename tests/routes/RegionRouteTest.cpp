// The region behaviours against the ways through each region: for every route 1 to 182 in
// every one of the fourteen regions, which route piece is shown and whether the end point is.
// The expected pieces are written out below region by region; the path of each route is found
// here by the test's own walk of the road network.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "../support/RoutePieces.h"
#include "app/GameClasses.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Shared.h"

namespace {

using engine::Engine;

// Towns in their numbering, 1 to 14.
const std::vector<std::string> kTowns = {
    "",       "Jaffna",      "Kilinochchi",  "Mullativu",   "Vavuniya",
    "Mannar", "Trincomalee", "Anuradhapura", "Polonnaruwa", "Batticaloa",
    "Matale", "Kandy",       "Kurunegala",   "Puttalama",   "NuwaraEliya"};

// The thirteen road segments A to M.
const std::vector<std::pair<std::string, std::string>> kRoads = {
    {"Jaffna", "Kilinochchi"},       {"Kilinochchi", "Mullativu"},
    {"Kilinochchi", "Vavuniya"},     {"Vavuniya", "Mannar"},
    {"Vavuniya", "Trincomalee"},     {"Vavuniya", "Anuradhapura"},
    {"Anuradhapura", "Polonnaruwa"}, {"Polonnaruwa", "Batticaloa"},
    {"Anuradhapura", "Matale"},      {"Matale", "Kandy"},
    {"Kandy", "Kurunegala"},         {"Kurunegala", "Puttalama"},
    {"Kandy", "NuwaraEliya"}};

using routetest::kHere;
using routetest::Piece;
using routetest::Region;

// Each entry gives the behaviour class, its town, how many of the 182 routes touch that town, and
// the pieces as field, town the route comes in from and town it goes out to, with kHere for a
// route that starts or ends here. The count can be worked out from the tree. Kilinochchi has 13
// routes out and 13 in, and its three roads lead to 1, 1 and 11 towns, so 2 * (1*1 + 1*11 + 1*11)
// = 46 pass through, 72 in all. Order matters: ShownPieces joins names in piece order, and one
// test takes Vavuniya by its position, 3.
const std::vector<Region> kRegions = {
    {"JaffnaN",
     "Jaffna",
     26,
     {{"KilinochchiJaffna", "Kilinochchi", kHere}, {"JaffnaKilinochchi", kHere, "Kilinochchi"}}},
    {"KilinochchiN",
     "Kilinochchi",
     72,
     {{"VavuniyaJaffna", "Vavuniya", "Jaffna"},
      {"JaffnaVavunia", "Jaffna", "Vavuniya"},
      {"MullativuJaffna", "Mullativu", "Jaffna"},
      {"JaffnaMullativu", "Jaffna", "Mullativu"},
      {"VavuniaMullativu", "Vavuniya", "Mullativu"},
      {"MullativuVavunia", "Mullativu", "Vavuniya"},
      {"KilinochchiJaffna", kHere, "Jaffna"},
      {"JaffnaKilinochchi", "Jaffna", kHere},
      {"KilinochchiMullativu", kHere, "Mullativu"},
      {"MullativuKilinochchi", "Mullativu", kHere},
      // The pair whose names read the other way round.
      {"VavuniyaKilinochchi", kHere, "Vavuniya"},
      {"KilinochchiVavunia", "Vavuniya", kHere}}},
    {"MullativuN",
     "Mullativu",
     26,
     {{"KilinochchiMullativu", "Kilinochchi", kHere},
      {"MullativuKilinochchi", kHere, "Kilinochchi"}}},
    {"VavuniyaN",
     "Vavuniya",
     120,
     {{"AnuradhapuraKilinochchi", "Anuradhapura", "Kilinochchi"},
      {"KilinochchiAnuradapura", "Kilinochchi", "Anuradhapura"},
      {"MannarTrincomalee", "Mannar", "Trincomalee"},
      {"TrincomaleeMannar", "Trincomalee", "Mannar"},
      {"TrincomaleeKilinochchi", "Trincomalee", "Kilinochchi"},
      {"KilinochchiTrincomalee", "Kilinochchi", "Trincomalee"},
      {"MannarKilinochchi", "Mannar", "Kilinochchi"},
      {"KilinochchiMannar", "Kilinochchi", "Mannar"},
      {"AnuradhapuraTrincomalee", "Anuradhapura", "Trincomalee"},
      {"TrincomaleeAnuradapura", "Trincomalee", "Anuradhapura"},
      {"AnuradhapuraMannar", "Anuradhapura", "Mannar"},
      {"MannarAnuradapura", "Mannar", "Anuradhapura"},
      {"VaniaKilinochchi", kHere, "Kilinochchi"},
      {"KilinochchiVavniya", "Kilinochchi", kHere},
      {"VavuniyaTrincomalee", kHere, "Trincomalee"},
      {"TrincomaleeVavuniya", "Trincomalee", kHere},
      {"MannarVavuniya", "Mannar", kHere},
      {"VavuniaMannar", kHere, "Mannar"},
      {"VavuniyaAnuradapura", kHere, "Anuradhapura"},
      {"AnuradhapuraVavuniya", "Anuradhapura", kHere}}},
    {"MannarN",
     "Mannar",
     26,
     {{"VavuniaMannar", "Vavuniya", kHere}, {"MannarVavunia", kHere, "Vavuniya"}}},
    {"TrincomaleeN",
     "Trincomalee",
     26,
     {{"VavuniaTrincomalee", "Vavuniya", kHere}, {"TrincomaleeVavunia", kHere, "Vavuniya"}}},
    {"AnuradapuraN",
     "Anuradhapura",
     130,
     {{"VavniaMatale", "Vavuniya", "Matale"},
      {"MataleVavunia", "Matale", "Vavuniya"},
      {"VavuniaPolonnaruwa", "Vavuniya", "Polonnaruwa"},
      {"PolonnaruwaVavuniya", "Polonnaruwa", "Vavuniya"},
      {"PolonnaruwaMatale", "Polonnaruwa", "Matale"},
      {"MatalePolonnaruwa", "Matale", "Polonnaruwa"},
      {"AnuradapuraVavunia", kHere, "Vavuniya"},
      {"VavuniaAnuradapura", "Vavuniya", kHere},
      {"AnuradapuraPolonnaruwa", kHere, "Polonnaruwa"},
      {"PolonnaruwaAnuradapura", "Polonnaruwa", kHere},
      {"MataleAnuradapura", "Matale", kHere},
      {"AnuradapuraMatale", kHere, "Matale"}}},
    {"PolonnaruwaN",
     "Polonnaruwa",
     50,
     {{"AnuradhapuraBatticaloa", "Anuradhapura", "Batticaloa"},
      {"BatticaloaAnuradapura", "Batticaloa", "Anuradhapura"},
      {"AnuradhapuraPolonnaruwa", "Anuradhapura", kHere},
      {"PolonnaruwaAnuradapura", kHere, "Anuradhapura"},
      {"PolonnaruwaBatticaloa", kHere, "Batticaloa"},
      {"BatticaloaPolonnaruwa", "Batticaloa", kHere}}},
    {"BatticaloaN",
     "Batticaloa",
     26,
     {{"PolonnaruwaBatticaloa", "Polonnaruwa", kHere},
      {"BatticaloaPolonnaruwa", kHere, "Polonnaruwa"}}},
    {"MataleN",
     "Matale",
     98,
     {{"KandyAnuradapura", "Kandy", "Anuradhapura"},
      {"AnuradhapuraKandy", "Anuradhapura", "Kandy"},
      {"AnuradhapuraMatale", "Anuradhapura", kHere},
      {"MataleAnuradapura", kHere, "Anuradhapura"},
      {"KandyMatale", "Kandy", kHere},
      {"MataleKandy", kHere, "Kandy"}}},
    {"KandyN",
     "Kandy",
     90,
     {{"MathaleNuwaraEliya", "Matale", "NuwaraEliya"},
      {"NuwaraEliyaMathale", "NuwaraEliya", "Matale"},
      {"MathaleKurunegala", "Matale", "Kurunegala"},
      {"KurunegalaMathale", "Kurunegala", "Matale"},
      {"NuwaraeliyaKurunegala", "NuwaraEliya", "Kurunegala"},
      {"KurunegalaNuwaraeliya", "Kurunegala", "NuwaraEliya"},
      {"KandyMathale", kHere, "Matale"},
      {"MathaleKandy", "Matale", kHere},
      {"KandyKurunegala", kHere, "Kurunegala"},
      {"KurunegalaKandy", "Kurunegala", kHere},
      {"KandyNuwaraeliya", kHere, "NuwaraEliya"},
      {"NuwaraeliyaKandy", "NuwaraEliya", kHere}}},
    {"KurunegalaN",
     "Kurunegala",
     50,
     {{"KandyPuttalama", "Kandy", "Puttalama"},
      {"PuttalamaKandy", "Puttalama", "Kandy"},
      {"KurunegalaPuttalama", kHere, "Puttalama"},
      {"PuttalamaKurunegala", "Puttalama", kHere},
      {"KurunegalaKandy", kHere, "Kandy"},
      {"KandyKurunegala", "Kandy", kHere}}},
    {"PuttalamN",
     "Puttalama",
     26,
     {{"PuttalamaKurunegala", kHere, "Kurunegala"}, {"KurunegalaPuttalama", "Kurunegala", kHere}}},
    {"NuwaraEliyaN",
     "NuwaraEliya",
     26,
     {{"NuwaraEliyaKandy", kHere, "Kandy"}, {"KandyNuwaraeliya", "Kandy", kHere}}},
};

// Origin and destination of a route number; false outside 1 to 182.
bool Trip(int route, std::string& origin, std::string& destination) {
    // On a number out of range both strings are left as they were, so a caller must look at the
    // result before using them.
    if (route < 1 || route > 182) return false;
    // Each origin owns a block of 13 consecutive numbers, one for each other town. Both o and k
    // count from 1: route 12 gives o = 1, k = 12, and route 14 opens the second block with o = 2,
    // k = 1.
    int o = (route - 1) / 13 + 1, k = (route - 1) % 13 + 1;
    origin = kTowns[o];
    // The origin is left out of its own block, so from k = o onwards the destination is one town
    // further on. Route 12 (o = 1, k = 12) goes to town 13, Jaffna to Puttalama; route 14 (o = 2,
    // k = 1) stays at town 1, Kilinochchi to Jaffna.
    destination = kTowns[k < o ? k : k + 1];
    return true;
}

// The field of the piece the route should show in the region; "" when the route misses it.
std::string ExpectedPiece(const Region& region, int route) {
    std::string o, d;
    if (!Trip(route, o, d)) return "";
    return routetest::PieceOnTrip(region, kRoads, o, d);
}

// A test writes a region's scene with WriteFixture, loads it for a route with Start and reads the
// outcome from the live scene with Shown and ShownPieces. The files live in one folder for the
// whole suite, while the engine and the shared state are reset around each test.
class RegionRouteTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        app::RegisterGameClasses();
        // mkdtemp writes the real name over the X's in place, so it needs a modifiable string, and
        // folder_ can be set only after the call.
        std::string tmpl = (std::filesystem::temp_directory_path() / "regions_XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        folder_ = tmpl;
    }
    static void TearDownTestSuite() {
        // With the error code overload a failed removal is not thrown, and as ec is not looked at,
        // a leftover folder does not fail the suite.
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    // The chosen route is held in the shared state and not in the scene, so it is cleared
    // separately from the engine; otherwise a number set by one test could reach the next.
    void SetUp() override {
        engine::Log::SetEcho(false);
        Engine::Get().Reset();
        engine::SharedState::ResetAll();
    }
    void TearDown() override {
        Engine::Get().Reset();
        engine::Log::SetEcho(true);
    }

    // A scene of the region's behaviour, its pieces (hidden unless listed in `shown`) and an end
    // point that starts shown, so that hiding it is seen.
    static std::string WriteFixture(const Region& r, const std::vector<std::string>& shown = {}) {
        std::string fields, pieces;
        for (const Piece& p : r.pieces) {
            // The names in `shown` must match the piece's field exactly; one that matches no piece
            // has no effect.
            bool on = std::find(shown.begin(), shown.end(), p.field) != shown.end();
            // Every entry ends in a comma because the Trigger field always follows in the text
            // below. The pieces form a list of their own, so there the separator goes before each
            // entry but the first.
            fields += "\"" + p.field + "\": \"Pieces/" + p.field + "\", ";
            pieces += std::string(pieces.empty() ? "" : ", ") + "{\"name\": \"" + p.field +
                      "\", \"active\": " + (on ? "true" : "false") + "}";
        }
        // The bindings and the objects must agree: a field bound to "Pieces/X" needs a child X
        // under Pieces, and Shown looks the piece up by the same path.
        std::string text =
            "{\"objects\": [\n"
            "  {\"name\": \"Region\", \"components\": [{\"type\": \"" +
            r.cls + "\", \"fields\": {" + fields +
            "\"Trigger\": \"EndPoint\"}}]},\n"
            "  {\"name\": \"Pieces\", \"children\": [" +
            pieces +
            "]},\n"
            "  {\"name\": \"EndPoint\"}\n"
            "]}\n";
        std::string file = (folder_ / (r.cls + ".json")).string();
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // the caller loads it. The file is named after the class, so writing the same region again
        // replaces the earlier fixture.
        std::ofstream(file) << text;
        return file;
    }

    // Loads the fixture with the route chosen and runs the frame that starts it.
    static void Start(const std::string& file, int route) {
        // Set before the load, so that the number is in place when the behaviour starts in the
        // frame below.
        engine::SharedState::Find("RouteSelect.RouteNumber")->Set(engine::Value::Int(route));
        // Every fixture is loaded under the same index, 2, whichever region it holds; only the
        // class named in the file decides the region.
        Engine::Get().LoadSceneFile(file, 2);
        Engine::Get().Frame(Engine::kHeadlessFrame);
    }
    static bool Shown(const std::string& path) {
        // The path must name an object in the loaded scene, as the result of Find is used
        // directly.
        return Engine::Get().scene()->Find(path)->activeSelf();
    }
    // The pieces shown now, in declaration order, joined by spaces.
    static std::string ShownPieces(const Region& r) {
        // Stays empty when no piece is shown, which is also what ExpectedPiece gives for a route
        // that misses the region, so the two can be compared as they are.
        std::string out;
        for (const Piece& p : r.pieces)
            if (Shown("Pieces/" + p.field)) out += (out.empty() ? "" : " ") + p.field;
        return out;
    }

    // Static because the suite-wide set-up fills it and the static WriteFixture reads it.
    static inline std::filesystem::path folder_;
};

TEST_F(RegionRouteTest, EveryRouteInEveryRegion) {
    std::map<int, int> endPoints;  // per route, the regions that show the end point
    for (const Region& r : kRegions) {
        // One file serves all 182 routes. Start loads it anew each time, so the pieces are hidden
        // and the end point shown again before the next route.
        std::string file = WriteFixture(r);
        int passing = 0;
        for (int route = 1; route <= 182; ++route) {
            SCOPED_TRACE(r.cls + ", route " + std::to_string(route));
            Start(file, route);
            std::string want = ExpectedPiece(r, route);
            // Comparing the whole list also catches a second piece shown beside the right one.
            EXPECT_EQ(ShownPieces(r), want);
            std::string o, d;
            Trip(route, o, d);
            // The end point belongs only to the region where the trip ends; a route that starts
            // here or passes through must hide it.
            EXPECT_EQ(Shown("EndPoint"), d == r.town);
            if (Shown("EndPoint")) ++endPoints[route];
            // Counts expected pieces, not shown ones, so the check after the loop tests the table
            // and the road walk against the region's route total, apart from the behaviour.
            passing += !want.empty();
        }
        EXPECT_EQ(passing, r.routes) << r.cls;
    }
    // A route gets an entry only when some region shows its end point, so 182 entries mean that no
    // route lacks one; the loop below then rules out a second region.
    EXPECT_EQ(endPoints.size(), 182u);
    for (auto& [route, regions] : endPoints) EXPECT_EQ(regions, 1) << "route " << route;
}

TEST_F(RegionRouteTest, NoRouteShowsNothingAndHidesTheEndPoint) {
    for (const Region& r : kRegions) {
        std::string file = WriteFixture(r);
        // 0 and 183 lie just outside the valid range on either side; -1 and 1000 lie further out.
        for (int route : {0, -1, 183, 1000}) {
            SCOPED_TRACE(r.cls + ", route " + std::to_string(route));
            Start(file, route);
            EXPECT_EQ(ShownPieces(r), "");
            EXPECT_FALSE(Shown("EndPoint"));
        }
    }
}

TEST_F(RegionRouteTest, TheRouteNumberIsKeptAndNoPieceIsHidden) {
    // Vavuniya with one piece already shown by the scene: route 12 shows its own beside it.
    const Region& vavuniya = kRegions[3];
    // Guards the position used above: if the table is reordered, the test stops here instead of
    // checking another region.
    ASSERT_EQ(vavuniya.cls, "VavuniyaN");
    Start(WriteFixture(vavuniya, {"MannarTrincomalee"}), 12);
    // Route 12 runs from Jaffna to Puttalama, so it enters Vavuniya from Kilinochchi and leaves
    // for Anuradhapura. Its piece comes first because it is declared before MannarTrincomalee, not
    // because of when it was shown.
    EXPECT_EQ(ShownPieces(vavuniya), "KilinochchiAnuradapura MannarTrincomalee");
    engine::Value route;
    // The fixture has a single component, so the first behaviour is the region's.
    auto* b = Engine::Get().scene()->behaviours.front();
    ASSERT_TRUE(engine::GetFieldValue(*b, *b->classInfo()->FindField("Route"), route));
    EXPECT_EQ(route.AsInt(), 12);
}

TEST_F(RegionRouteTest, AnUnboundPieceIsReportedNotFollowed) {
    // Kandy without its pieces or end point bound: a route through it says what is missing.
    std::vector<std::string> errors;
    // The listener holds a reference to `errors`, so it must be gone before that vector is. It is
    // removed ahead of the first ASSERT, which would otherwise leave the test with it still
    // attached.
    int listener = engine::Log::AddListener([&](engine::LogLevel level, const std::string& line) {
        if (level == engine::LogLevel::Error) errors.push_back(line);
    });
    std::string file = (folder_ / "unbound.json").string();
    std::ofstream(file)
        << R"({"objects": [{"name": "Region", "components": [{"type": "KandyN"}]}]})";
    // On its way to Puttalama route 12 crosses Kandy from Matale to Kurunegala, so a piece is
    // called for here.
    Start(file, 12);
    engine::Log::RemoveListener(listener);
    // Must be fatal, since the lines below index both entries.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "Kandy region: the route piece for route 12 is not set in the scene");
    // The end point is reported even though route 12 does not end in Kandy, and it comes after the
    // piece: a missing piece does not stop the behaviour from going on to the end point.
    EXPECT_EQ(errors[1], "Kandy region: the end point is not set in the scene");
}

}  // namespace
