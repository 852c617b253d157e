/*
 * Holds the road tree of the eleven towns and the arithmetic of its route numbers. A number is
 * decoded to origin and destination, Walk finds the towns between them, and both Lit and Activate
 * work from that path: Lit marks the segments it uses, Activate picks a region's piece from the
 * towns before and after.
 */
#include "routes/ElevenTown.h"

#include <algorithm>
#include <string>

namespace game::ElevenTown {
namespace {

// A segment has no direction; Walk and Lit test both ends.
struct Segment {
    int from, to;
};

// A to I, then j: the trunk Jaffna - Kandy with its branches.
const Segment kNetwork[kSegments] = {
    {Jaffna, Kilinochchi},  {Kilinochchi, Vavuniya},     {Kilinochchi, Mullativu},
    {Vavuniya, Mannar},     {Vavuniya, Trincomalee},     {Vavuniya, Anuradhapura},
    {Anuradhapura, Matale}, {Anuradhapura, Polonnaruwa}, {Polonnaruwa, Batticaloa},
    {Matale, Kandy},
};

const char* const kNames[kLast - kFirst + 1] = {
    "Jaffna",       "Kilinochchi", "Mullativu",  "Vavuniya", "Mannar", "Trincomalee",
    "Anuradhapura", "Polonnaruwa", "Batticaloa", "Matale",   "Kandy"};

// Depth-first search in the tree; the path is unique.
bool Walk(int at, int goal, int cameFrom, std::vector<int>& path) {
    // The town is added before the search goes on and removed again at a dead end, so on success
    // the path holds just the towns from start to goal. Skipping cameFrom is enough to stop going
    // back because the network has no loop.
    path.push_back(at);
    if (at == goal) return true;
    for (const Segment& s : kNetwork) {
        // 0 means the segment does not touch this town; it is free for that use as towns start at
        // 3.
        int next = s.from == at ? s.to : s.to == at ? s.from : 0;
        if (next && next != cameFrom && Walk(next, goal, at, path)) return true;
    }
    path.pop_back();
    return false;
}

}  // namespace

bool IsTown(int town) {
    return town >= kFirst && town <= kLast;
}

// Each origin owns ten numbers, with itself left out of the count. Vavuniya (6) to Mullativu (5)
// gives 33 and to Mannar (7) gives 34.
int RouteNumber(int o, int e) {
    if (!IsTown(o) || !IsTown(e) || o == e) return 0;
    int k = e < o ? e - 2 : e - 3;
    return (o - 3) * 10 + k;
}

bool Decode(int route, int& o, int& e) {
    if (route < 1 || route > kRoutes) return false;
    o = (route - 1) / 10 + 3;
    int k = (route - 1) % 10 + 1;
    // Undoes the gap at the origin: route 34 gives o = 6 and k = 4, and as 6 is not below 6, e is
    // 7.
    e = k + 2 < o ? k + 2 : k + 3;
    return true;
}

std::vector<int> Path(int o, int e) {
    std::vector<int> path;
    if (RouteNumber(o, e) == 0) return path;
    Walk(o, e, 0, path);
    return path;
}

// On a bad route the array is left untouched. Route 10, Jaffna to Kandy, lights A, B, F, G and j,
// as does its reverse, 101.
bool Lit(int route, bool (&lit)[kSegments]) {
    int o = 0, e = 0;
    if (!Decode(route, o, e)) return false;
    std::vector<int> path = Path(o, e);
    for (int s = 0; s < kSegments; ++s) {
        lit[s] = false;
        for (size_t i = 1; i < path.size(); ++i) {
            const Segment& g = kNetwork[s];
            if ((g.from == path[i - 1] && g.to == path[i]) ||
                (g.to == path[i - 1] && g.from == path[i]))
                lit[s] = true;
        }
    }
    return true;
}

void Activate(int route, int town, const std::vector<Way>& ways, bool hideOthers,
              ObjectRef& trigger) {
    // The town must be 3 to 13, since it indexes the names before the route is looked at.
    const std::string where = std::string(kNames[town - kFirst]) + " region: ";
    int o = 0, e = 0;
    bool isRoute = Decode(route, o, e);
    std::vector<int> path = isRoute ? Path(o, e) : std::vector<int>{};
    auto at = std::find(path.begin(), path.end(), town);
    if (at != path.end()) {
        // At either end of the path the missing neighbour becomes kHere. Route 10 passes Vavuniya
        // from Kilinochchi to Anuradhapura.
        int from = at == path.begin() ? kHere : *(at - 1);
        int to = at + 1 == path.end() ? kHere : *(at + 1);
        auto way = std::find_if(ways.begin(), ways.end(),
                                [&](const Way& w) { return w.from == from && w.to == to; });
        if (way == ways.end()) {
            engine::Log::Error(where + "no route piece listed for route " + std::to_string(route));
        } else {
            // Every piece of the group is set: the one for the way shown, the others hidden.
            if (hideOthers)
                for (const Way& w : ways)
                    if (&w != &*way) (*w.piece)->SetActive(false);
            (*way->piece)->SetActive(true);
        }
    }
    // Outside the path test, so an invalid route or one that misses the town still hides the
    // trigger.
    trigger->SetActive(isRoute && e == town);
}

}  // namespace game::ElevenTown
