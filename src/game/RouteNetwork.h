// The island's road network: fourteen towns joined by thirteen road segments in a tree, and
// the route number of a trip from one town to another (1 to 182).
#pragma once

#include <string>
#include <vector>

namespace game::RouteNetwork {

constexpr int kTowns = 14;
constexpr int kSegments = 13;
constexpr int kRoutes = kTowns * (kTowns - 1);

// Town numbers.
enum Town {
    Jaffna = 1,
    Kilinochchi,
    Mullativu,
    Vavuniya,
    Mannar,
    Trincomalee,
    Anuradhapura,
    Polonnaruwa,
    Batticaloa,
    Matale,
    Kandy,
    Kurunegala,
    Puttalama,
    NuwaraEliya
};

struct Segment {
    char name;  // 'A' to 'M'
    int from, to;
};

// The town's name as players read it ("Nuwara Eliya"); "" outside 1 to 14.
std::string TownName(int town);
// The town for a name, with or without spaces and in any case ("NuwaraEliya"); 0 if none.
int TownByName(const std::string& name);
// The build index of the town's region scene.
int RegionScene(int town);
const Segment& SegmentAt(int index);  // 0 to 12, in the order A to M

// (o - 1) * 13 + k, where k is d, less one when d is above o. 0 when the pair is not a trip.
int RouteNumber(int origin, int destination);
// Back from a route number; false outside 1 to 182.
bool Decode(int route, int& origin, int& destination);
// The towns from origin to destination, both included; empty if either is not a town.
std::vector<int> Path(int origin, int destination);
// The indices (0 to 12) of the segments on the path, in path order.
std::vector<int> PathSegments(int origin, int destination);
// Segments on the route's path; 0 for a number that is not a route.
int SegmentCount(int route);

}  // namespace game::RouteNetwork
