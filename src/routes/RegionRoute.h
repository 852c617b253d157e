// What every region scene does at start: show the one route piece that serves the way the
// chosen route passes the region's town, and the end point only when the trip ends there.
// Each region behaviour is its fields and a table of its ways through.
#pragma once

#include <vector>

#include "game/Game.h"

namespace game::RegionRoute {

// As the town a way comes from: the route starts here; as the town it goes to: it ends here.
constexpr int kHere = 0;

struct Way {
    int from;  // neighbouring town the route enters from, or kHere
    int to;    // neighbouring town it leaves to, or kHere
    ObjectRef* piece;
};

// The towns before and after `town` on the route's path (kHere at either end of the trip);
// false when the number is not a route or the path does not pass the town.
bool WayThrough(int route, int town, int& from, int& to);

// Shows the piece of the way the route takes through `town`; no piece is ever hidden. Then
// shows `trigger` when the route ends in `town` and hides it in every other case.
void Activate(int route, int town, const std::vector<Way>& ways, ObjectRef& trigger);

}  // namespace game::RegionRoute
