// The eleven-town trips of the second chooser: towns numbered 3 to 13 (also the build indices
// of their region scenes), ten road segments in a tree, and the route number of a trip
// (1 to 110). What every region scene of this set does at start is here too.
#pragma once

#include <vector>

#include "game/Game.h"

namespace game::ElevenTown {

enum Town {
    Jaffna = 3,
    Kilinochchi,
    Mullativu,
    Vavuniya,
    Mannar,
    Trincomalee,
    Anuradhapura,
    Polonnaruwa,
    Batticaloa,
    Matale,
    Kandy
};

constexpr int kFirst = Jaffna, kLast = Kandy;
constexpr int kSegments = 10;
constexpr int kRoutes = 110;

bool IsTown(int town);
// (o - 3) * 10 + k, where k is e - 2 below the origin and e - 3 above it; 0 when the pair is
// not a trip.
int RouteNumber(int origin, int destination);
// Back from a route number; false outside 1 to 110.
bool Decode(int route, int& origin, int& destination);
// The towns from origin to destination, both included; empty if the pair is not a trip.
std::vector<int> Path(int origin, int destination);
// Whether each segment, in the order A to I and j, lies on the route's path; false outside
// 1 to 110.
bool Lit(int route, bool (&lit)[kSegments]);

// As the town a way comes from: the route starts here; as the town it goes to: it ends here.
constexpr int kHere = 0;

struct Way {
    int from;  // neighbouring town the route enters from, or kHere
    int to;    // neighbouring town it leaves to, or kHere
    ObjectRef* piece;
};

// Shows the piece of the way the route takes through `town` and, when `hideOthers` (the
// two-piece regions), hides the other pieces at the same time; a route that does not pass the
// town changes no piece. Then shows `trigger` when the route ends in `town`, hides it otherwise.
void Activate(int route, int town, const std::vector<Way>& ways, bool hideOthers,
              ObjectRef& trigger);

}  // namespace game::ElevenTown
