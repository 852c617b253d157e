/*
 * Answers questions about trips from three fixed tables: town names, region scenes and road
 * segments. Route numbers are computed both ways by arithmetic, while paths come from a search of
 * the segments. PathSegments builds on Path, and SegmentCount on Decode and PathSegments.
 */
#include "game/RouteNetwork.h"

#include <algorithm>
#include <cctype>

namespace game::RouteNetwork {
namespace {

const char* const kNames[kTowns + 1] = {
    "",       "Jaffna",      "Kilinochchi",  "Mullativu",   "Vavuniya",
    "Mannar", "Trincomalee", "Anuradhapura", "Polonnaruwa", "Batticaloa",
    "Matale", "Kandy",       "Kurunegala",   "Puttalama",   "Nuwara Eliya"};

// Indexed by town number, with entry 0 as filler. The scenes do not follow town order: Mullativu,
// town 3, is scene 13.
const int kRegionScene[kTowns + 1] = {-1, 2, 3, 13, 4, 14, 15, 5, 9, 10, 6, 7, 11, 12, 8};

const Segment kNetwork[kSegments] = {
    {'A', Jaffna, Kilinochchi},       {'B', Kilinochchi, Mullativu},
    {'C', Kilinochchi, Vavuniya},     {'D', Vavuniya, Mannar},
    {'E', Vavuniya, Trincomalee},     {'F', Vavuniya, Anuradhapura},
    {'G', Anuradhapura, Polonnaruwa}, {'H', Polonnaruwa, Batticaloa},
    {'I', Anuradhapura, Matale},      {'J', Matale, Kandy},
    {'K', Kandy, Kurunegala},         {'L', Kurunegala, Puttalama},
    {'M', Kandy, NuwaraEliya},
};

bool IsTown(int t) {
    return t >= 1 && t <= kTowns;
}

std::string Squash(const std::string& s) {
    std::string out;
    for (char c : s)
        if (!std::isspace(static_cast<unsigned char>(c)))
            out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Depth-first search in the tree; the path is unique.
bool Walk(int at, int goal, int cameFrom, std::vector<int>& path) {
    path.push_back(at);
    if (at == goal) return true;
    // A 0 means the segment does not touch this town. Skipping cameFrom stops the search from
    // turning back for ever, which is enough only while the network has no loops.
    for (const Segment& s : kNetwork) {
        int next = s.from == at ? s.to : s.to == at ? s.from : 0;
        if (next && next != cameFrom && Walk(next, goal, at, path)) return true;
    }
    path.pop_back();
    return false;
}

}  // namespace

std::string TownName(int town) {
    return IsTown(town) ? kNames[town] : "";
}

int TownByName(const std::string& name) {
    std::string want = Squash(name);
    for (int t = 1; t <= kTowns; ++t)
        if (Squash(kNames[t]) == want) return t;
    return 0;
}

int RegionScene(int town) {
    return IsTown(town) ? kRegionScene[town] : -1;
}

const Segment& SegmentAt(int index) {
    return kNetwork[std::clamp(index, 0, kSegments - 1)];
}

int RouteNumber(int o, int d) {
    if (!IsTown(o) || !IsTown(d) || o == d) return 0;
    // The origin is left out of the numbering, so towns above it move down by one: from 3 to 5, k
    // is 4 and the route is 2 * 13 + 4 = 30.
    int k = d < o ? d : d - 1;
    return (o - 1) * (kTowns - 1) + k;
}

bool Decode(int route, int& o, int& d) {
    if (route < 1 || route > kRoutes) return false;
    // Route 30 gives o = 29 / 13 + 1 = 3 and k = 29 % 13 + 1 = 4; k is not below o, so d = 5.
    o = (route - 1) / (kTowns - 1) + 1;
    int k = (route - 1) % (kTowns - 1) + 1;
    d = k < o ? k : k + 1;
    return true;
}

std::vector<int> Path(int o, int d) {
    std::vector<int> path;
    if (!IsTown(o) || !IsTown(d)) return path;
    Walk(o, d, 0, path);
    return path;
}

std::vector<int> PathSegments(int o, int d) {
    std::vector<int> out;
    std::vector<int> towns = Path(o, d);
    // Each pair of neighbouring towns matches one segment, in either direction: Jaffna to Mannar
    // passes towns 1, 2, 4, 5 and gives 0, 2, 3. A trip to the same town gives none.
    for (size_t i = 1; i < towns.size(); ++i)
        for (int s = 0; s < kSegments; ++s) {
            const Segment& seg = kNetwork[s];
            if ((seg.from == towns[i - 1] && seg.to == towns[i]) ||
                (seg.to == towns[i - 1] && seg.from == towns[i]))
                out.push_back(s);
        }
    return out;
}

int SegmentCount(int route) {
    int o, d;
    return Decode(route, o, d) ? static_cast<int>(PathSegments(o, d).size()) : 0;
}

}  // namespace game::RouteNetwork
