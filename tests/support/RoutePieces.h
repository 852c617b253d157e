// What a region should show for a trip, worked out from the road network written in a test:
// the path between two towns and the route piece of the region on it. Shared by the tests of
// the fourteen-town and the eleven-town regions, which each write their own towns and roads.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace routetest {

using Roads = std::vector<std::pair<std::string, std::string>>;

inline const std::string kHere;  // comes from: the route starts here; goes to: it ends here

struct Piece {
    std::string field, from, to;
};

struct Region {
    std::string cls, town;
    int routes;                 // how many routes pass the town
    std::vector<Piece> pieces;  // in declaration order
};

// The towns from `at` to `goal`: the network is a tree, so the first walk that arrives is the path.
inline bool Walk(const Roads& roads, const std::string& at, const std::string& goal,
                 const std::string& cameFrom, std::vector<std::string>& path) {
    path.push_back(at);
    if (at == goal) return true;
    for (auto& [x, y] : roads) {
        const std::string& next = x == at ? y : y == at ? x : kHere;
        if (!next.empty() && next != cameFrom && Walk(roads, next, goal, at, path)) return true;
    }
    path.pop_back();
    return false;
}

// The field of the piece a trip from `origin` to `destination` should show in the region; ""
// when the trip misses it.
inline std::string PieceOnTrip(const Region& region, const Roads& roads, const std::string& origin,
                               const std::string& destination) {
    std::vector<std::string> path;
    Walk(roads, origin, destination, kHere, path);
    for (size_t i = 0; i < path.size(); ++i) {
        if (path[i] != region.town) continue;
        std::string from = i == 0 ? kHere : path[i - 1];
        std::string to = i + 1 == path.size() ? kHere : path[i + 1];
        for (const Piece& p : region.pieces)
            if (p.from == from && p.to == to) return p.field;
        ADD_FAILURE() << region.cls << " lists no piece for the trip " << origin << " to "
                      << destination;
    }
    return "";
}

}  // namespace routetest
