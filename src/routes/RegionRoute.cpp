/*
 * Decodes a route number into its path, finds the towns either side of the region's town, and uses
 * that pair as the key into the caller's table of pieces.
 */
#include "routes/RegionRoute.h"

#include <algorithm>

#include "game/RouteNetwork.h"

namespace game::RegionRoute {

bool WayThrough(int route, int town, int& from, int& to) {
    int origin = 0, destination = 0;
    if (!RouteNetwork::Decode(route, origin, destination)) return false;
    std::vector<int> path = RouteNetwork::Path(origin, destination);
    auto at = std::find(path.begin(), path.end(), town);
    if (at == path.end()) return false;
    // For a path of towns 1, 4, 7, town 4 gives from 1 and to 7, while town 1 gives from kHere and
    // to 4.
    from = at == path.begin() ? kHere : *(at - 1);
    to = at + 1 == path.end() ? kHere : *(at + 1);
    return true;
}

void Activate(int route, int town, const std::vector<Way>& ways, ObjectRef& trigger) {
    const std::string where = RouteNetwork::TownName(town) + " region: ";
    int from = kHere, to = kHere;
    // A town off the path shows no piece and logs nothing.
    if (WayThrough(route, town, from, to)) {
        auto way = std::find_if(ways.begin(), ways.end(),
                                [&](const Way& w) { return w.from == from && w.to == to; });
        if (way == ways.end())
            engine::Log::Error(where + "no route piece listed for route " + std::to_string(route));
        else if (!*way->piece)
            engine::Log::Error(where + "the route piece for route " + std::to_string(route) +
                               " is not set in the scene");
        else
            (*way->piece)->SetActive(true);
    }
    int origin = 0, destination = 0;
    // Kept outside the block above so that the trigger is also hidden when the route misses this
    // town.
    bool endsHere = RouteNetwork::Decode(route, origin, destination) && destination == town;
    if (trigger)
        trigger->SetActive(endsHere);
    else
        engine::Log::Error(where + "the end point is not set in the scene");
}

}  // namespace game::RegionRoute
