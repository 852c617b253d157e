// The region behaviours of the eleven-town trips against their tables of ways: for every route
// 1 to 110 in every one of the eleven regions, which piece is shown, which hidden, and whether
// the end point is. Route numbers and paths come from the test's own count of the pairs and
// its own walk of the road tree.
#include <gtest/gtest.h>

#include <algorithm>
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

// Town numbers 3 to 13.
const std::vector<std::string> kTowns = {"",
                                         "",
                                         "",
                                         "Jaffna",
                                         "Kilinochchi",
                                         "Mullativu",
                                         "Vavuniya",
                                         "Mannar",
                                         "Trincomalee",
                                         "Anuradhapura",
                                         "Polonnaruwa",
                                         "Batticaloa",
                                         "Matale",
                                         "Kandy"};

// Ten roads join the eleven towns into a tree, so there is exactly one way between two towns and
// each trip has one expected piece per region it touches. A road added between two of these towns
// would close a loop and end that.
const std::vector<std::pair<std::string, std::string>> kRoads = {
    {"Jaffna", "Kilinochchi"},  {"Kilinochchi", "Vavuniya"},     {"Kilinochchi", "Mullativu"},
    {"Vavuniya", "Mannar"},     {"Vavuniya", "Trincomalee"},     {"Vavuniya", "Anuradhapura"},
    {"Anuradhapura", "Matale"}, {"Anuradhapura", "Polonnaruwa"}, {"Polonnaruwa", "Batticaloa"},
    {"Matale", "Kandy"}};

using routetest::kHere;
using routetest::Piece;
using routetest::Region;

// Each row holds the behaviour's class, its town, the number of the 110 routes that touch the
// town, and the pieces as field, town before and town after. kHere marks a trip that starts or
// ends in the town itself. A field name has meaning only within its row: KM leads to Mullativu in
// KilinochchiS but to Mannar in VavuniaS. A town at the end of a road has 20 routes, ten out and
// ten in; a town between others adds the trips that pass through.
const std::vector<Region> kRegions = {
    {"JaffnaS", "Jaffna", 20, {{"JK", kHere, "Kilinochchi"}, {"KJ", "Kilinochchi", kHere}}},
    {"KilinochchiS",
     "Kilinochchi",
     54,
     {{"JV", "Jaffna", "Vavuniya"},
      {"VJ", "Vavuniya", "Jaffna"},
      {"KM", kHere, "Mullativu"},
      {"MK", "Mullativu", kHere},
      {"JK", "Jaffna", kHere},
      {"KV", kHere, "Vavuniya"},
      {"VK", "Vavuniya", kHere},
      {"JM", "Jaffna", "Mullativu"},
      {"KJ", kHere, "Jaffna"},
      {"MV", "Mullativu", "Vavuniya"},
      {"MJ", "Mullativu", "Jaffna"},
      {"VM", "Vavuniya", "Mullativu"}}},
    {"Mulativus", "Mullativu", 20, {{"KM", "Kilinochchi", kHere}, {"MK", kHere, "Kilinochchi"}}},
    {"VavuniaS",
     "Vavuniya",
     84,
     {{"KA", "Kilinochchi", "Anuradhapura"},
      {"AK", "Anuradhapura", "Kilinochchi"},
      {"MT", "Mannar", "Trincomalee"},
      {"TM", "Trincomalee", "Mannar"},
      {"KT", "Kilinochchi", "Trincomalee"},
      {"TK", "Trincomalee", "Kilinochchi"},
      {"TA", "Trincomalee", "Anuradhapura"},
      {"AT", "Anuradhapura", "Trincomalee"},
      {"AM", "Anuradhapura", "Mannar"},
      {"MA", "Mannar", "Anuradhapura"},
      {"KM", "Kilinochchi", "Mannar"},
      {"MK", "Mannar", "Kilinochchi"},
      {"VK", kHere, "Kilinochchi"},
      {"KV", "Kilinochchi", kHere},
      {"VT", kHere, "Trincomalee"},
      {"TV", "Trincomalee", kHere},
      {"AV", "Anuradhapura", kHere},
      {"VA", kHere, "Anuradhapura"},
      {"MV", "Mannar", kHere},
      {"VM", kHere, "Mannar"}}},
    {"Mannars", "Mannar", 20, {{"MV", kHere, "Vavuniya"}, {"VM", "Vavuniya", kHere}}},
    {"Trincos", "Trincomalee", 20, {{"TV", kHere, "Vavuniya"}, {"VT", "Vavuniya", kHere}}},
    {"Anuradapuras",
     "Anuradhapura",
     76,
     {{"AM", kHere, "Matale"},
      {"AP", kHere, "Polonnaruwa"},
      {"AV", kHere, "Vavuniya"},
      {"MA", "Matale", kHere},
      {"MP", "Matale", "Polonnaruwa"},
      {"MV", "Matale", "Vavuniya"},
      {"PA", "Polonnaruwa", kHere},
      {"PM", "Polonnaruwa", "Matale"},
      {"VA", "Vavuniya", kHere},
      {"VM", "Vavuniya", "Matale"},
      {"VP", "Vavuniya", "Polonnaruwa"},
      {"PV", "Polonnaruwa", "Vavuniya"}}},
    {"Polonnaruwas",
     "Polonnaruwa",
     38,
     {{"AM", "Anuradhapura", "Batticaloa"},
      {"AP", "Anuradhapura", kHere},
      {"MA", "Batticaloa", "Anuradhapura"},
      {"MP", "Batticaloa", kHere},
      {"PM", kHere, "Batticaloa"},
      {"PA", kHere, "Anuradhapura"}}},
    {"BattiCalos", "Batticaloa", 20, {{"BP", kHere, "Polonnaruwa"}, {"PB", "Polonnaruwa", kHere}}},
    {"Matales",
     "Matale",
     38,
     {{"AK", "Anuradhapura", "Kandy"},
      {"AM", "Anuradhapura", kHere},
      {"KA", "Kandy", "Anuradhapura"},
      {"KM", "Kandy", kHere},
      {"MA", kHere, "Anuradhapura"},
      {"MK", kHere, "Kandy"}}},
    {"Kandys", "Kandy", 20, {{"KM", kHere, "Matale"}, {"MK", "Matale", kHere}}},
};

// The name must be one from the table, because the search result is dereferenced directly. The
// reference stays good for the whole run, as the table is constant.
const Region& RegionOf(const std::string& cls) {
    return *std::find_if(kRegions.begin(), kRegions.end(),
                         [&](const Region& r) { return r.cls == cls; });
}

// The route's towns by counting the ordered pairs, the origin's ten first.
bool Trip(int route, std::string& origin, std::string& destination) {
    // Each origin takes ten numbers, its own town being skipped as a destination. Route 94 passes
    // nine full origins, 3 to 11, and is the fourth of town 12: Matale to Vavuniya.
    int n = 0;
    for (int o = 3; o <= 13; ++o)
        for (int e = 3; e <= 13; ++e)
            if (e != o && ++n == route) {
                origin = kTowns[o];
                destination = kTowns[e];
                return true;
            }
    // Numbers outside 1 to 110 end here with both strings untouched: 0 and -1 never equal the
    // count, and the count stops at 110.
    return false;
}

// The field of the piece the route should show in the region; "" when the route misses it.
std::string ExpectedPiece(const Region& region, int route) {
    std::string o, d;
    if (!Trip(route, o, d)) return "";
    return routetest::PieceOnTrip(region, kRoads, o, d);
}

class ElevenTownRegionsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        app::RegisterGameClasses();
        std::string tmpl = (std::filesystem::temp_directory_path() / "eleven_XXXXXX").string();
        // mkdtemp replaces the X's inside the string it is given, so the template must be
        // writable, and its final text is the folder's name.
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        folder_ = tmpl;
    }
    static void TearDownTestSuite() {
        std::error_code ec;
        // With an error code passed in, a failed removal does not throw out of the teardown.
        std::filesystem::remove_all(folder_, ec);
    }
    void SetUp() override {
        engine::Log::SetEcho(false);
        Engine::Get().Reset();
        // Clears the route number left by the test before.
        engine::SharedState::ResetAll();
    }
    void TearDown() override {
        Engine::Get().Reset();
        engine::Log::SetEcho(true);
    }

    // The region's behaviour, its pieces (all shown or all hidden to begin with) and an end
    // point that starts shown, so that hiding it is seen.
    static std::string WriteFixture(const Region& r, bool piecesShown) {
        std::string fields, pieces;
        // Each field entry can end in a comma because Trigger always follows, while the pieces
        // need one only between entries. For JaffnaS this gives the fields JK and KJ with the
        // paths Pieces/JK and Pieces/KJ.
        for (const Piece& p : r.pieces) {
            fields += "\"" + p.field + "\": \"Pieces/" + p.field + "\", ";
            pieces += std::string(pieces.empty() ? "" : ", ") + "{\"name\": \"" + p.field +
                      "\", \"active\": " + (piecesShown ? "true" : "false") + "}";
        }
        std::string text =
            "{\"objects\": [\n  {\"name\": \"Region\", \"components\": [{\"type\": \"" + r.cls +
            "\", \"fields\": {" + fields +
            "\"Trigger\": \"EndPoint\"}}]},\n  {\"name\": \"Pieces\", \"children\": [" + pieces +
            "]},\n  {\"name\": \"EndPoint\"}\n]}\n";
        // The start state is part of the file name, so the two fixtures of one region do not
        // overwrite each other.
        std::string file = (folder_ / (r.cls + (piecesShown ? "_shown" : "") + ".json")).string();
        std::ofstream(file) << text;
        return file;
    }
    static void Start(const std::string& file, int route) {
        // Set before the load, so the number is in place by the time the region's behaviour first
        // runs.
        engine::SharedState::Find("SelectorMenu.RouteNumber")->Set(engine::Value::Int(route));
        Engine::Get().LoadSceneFile(file, 3);
        Engine::Get().Frame(Engine::kHeadlessFrame);
    }
    static bool Shown(const std::string& path) {
        return Engine::Get().scene()->Find(path)->activeSelf();
    }
    // Joins the names in table order, so comparing with a single name also proves that nothing
    // else is shown: two visible pieces would give "JK KJ", not "JK".
    static std::string ShownPieces(const Region& r) {
        std::string out;
        for (const Piece& p : r.pieces)
            if (Shown("Pieces/" + p.field)) out += (out.empty() ? "" : " ") + p.field;
        return out;
    }
    // What ShownPieces returns when no piece is hidden, in the same order and with the same
    // separator.
    static std::string AllPieces(const Region& r) {
        std::string out;
        for (const Piece& p : r.pieces) out += (out.empty() ? "" : " ") + p.field;
        return out;
    }

    static inline std::filesystem::path folder_;
};

TEST_F(ElevenTownRegionsTest, EveryRouteInEveryRegion) {
    std::map<int, int> endPoints;  // per route, the regions that show the end point
    for (const Region& r : kRegions) {
        bool two = r.pieces.size() == 2;
        // The two-piece regions hide the other piece, so they start with both shown; the larger
        // ones hide nothing, so they start with all hidden.
        std::string file = WriteFixture(r, two);
        int passing = 0;
        for (int route = 1; route <= 110; ++route) {
            SCOPED_TRACE(r.cls + ", route " + std::to_string(route));
            Start(file, route);
            std::string want = ExpectedPiece(r, route);
            // A two-piece region that the route misses must keep both pieces: route 1 does not
            // reach Mannar, so "MV VM" is expected there. In a larger region a missed route
            // expects the empty string, since its pieces began hidden.
            EXPECT_EQ(ShownPieces(r), two && want.empty() ? AllPieces(r) : want);
            std::string o, d;
            Trip(route, o, d);
            // Passing through is not enough. Route 10, Jaffna to Kandy, touches six regions, but
            // the end point may show only in Kandys.
            EXPECT_EQ(Shown("EndPoint"), d == r.town);
            if (Shown("EndPoint")) ++endPoints[route];
            passing += !want.empty();
        }
        // Holds the path walk against the figure in the table. For Kilinochchi, 20 trips start or
        // end there and 34 pass between its three sides of 1, 1 and 8 towns, which makes 54.
        EXPECT_EQ(passing, r.routes) << r.cls;
    }
    // A route gets an entry only once some region shows its end point, so the size catches routes
    // with none, and the loop below catches routes with more than one.
    EXPECT_EQ(endPoints.size(), 110u);
    for (auto& [route, regions] : endPoints) EXPECT_EQ(regions, 1) << "route " << route;
}

TEST_F(ElevenTownRegionsTest, TheExamplesOfTheRoutes) {
    struct Case {
        int route;
        const char* cls;
        const char* piece;
    };
    // These pieces are written out by hand, so a mistake in the route counting or the path walk
    // cannot hide here. Route 10 is followed through its six regions, from JK in JaffnaS to MK in
    // Kandys.
    const Case cases[] = {
        {10, "JaffnaS", "JK"},      {10, "KilinochchiS", "JV"}, {10, "VavuniaS", "KA"},
        {10, "Anuradapuras", "VM"}, {10, "Matales", "AK"},      {10, "Kandys", "MK"},
        {94, "Matales", "MA"},      {94, "Anuradapuras", "MV"}, {94, "VavuniaS", "AV"},
        {48, "Mannars", "MV"},      {48, "VavuniaS", "MA"},     {48, "Anuradapuras", "VP"},
        {48, "Polonnaruwas", "AM"}, {48, "BattiCalos", "PB"},   {101, "Anuradapuras", "MV"},
        {101, "VavuniaS", "AK"},    {110, "Kandys", "KM"},      {110, "Matales", "KM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cls) + ", route " + std::to_string(c.route));
        const Region& r = RegionOf(c.cls);
        // Here the two-piece regions start hidden too, so their piece has to be switched on and
        // not merely left showing.
        Start(WriteFixture(r, false), c.route);
        EXPECT_EQ(ShownPieces(r), c.piece);
    }
}

TEST_F(ElevenTownRegionsTest, NoRouteChangesNoPieceAndHidesTheEndPoint) {
    for (const Region& r : kRegions) {
        // Hidden pieces would reveal one wrongly shown, and shown pieces one wrongly hidden, so
        // both starts are needed.
        for (bool shown : {false, true}) {
            std::string file = WriteFixture(r, shown);
            // 0 and 111 lie just outside the valid routes 1 to 110.
            for (int route : {0, -1, 111, 1000}) {
                SCOPED_TRACE(r.cls + ", route " + std::to_string(route));
                Start(file, route);
                EXPECT_EQ(ShownPieces(r), shown ? AllPieces(r) : "");
                // The end point starts shown in the fixture, so the behaviour must hide it even
                // when there is no route.
                EXPECT_FALSE(Shown("EndPoint"));
            }
        }
    }
    // A region the route does not touch: Mannar for Jaffna to Kilinochchi.
    const Region& mannar = RegionOf("Mannars");
    // Unlike the numbers above, route 1 is valid, yet the result must be the same: both pieces
    // kept and the end point hidden.
    Start(WriteFixture(mannar, true), 1);
    EXPECT_EQ(ShownPieces(mannar), "MV VM");
    EXPECT_FALSE(Shown("EndPoint"));
}

TEST_F(ElevenTownRegionsTest, TheRouteNumberIsKeptInN) {
    const Region& r = RegionOf("VavuniaS");
    Start(WriteFixture(r, false), 94);
    // The fixture holds a single component, so the first behaviour is the region's.
    auto* b = Engine::Get().scene()->behaviours.front();
    engine::Value n;
    ASSERT_TRUE(engine::GetFieldValue(*b, *b->classInfo()->FindField("N"), n));
    EXPECT_EQ(n.AsInt(), 94);
}

}  // namespace
