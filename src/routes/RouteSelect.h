// The trip chooser of the menu: an origin town on the first map, a destination on the second,
// the route number of the trip, its road segments lit on the map and the fare indicator for its
// length; Play loads the origin's region scene behind a loading picture.
#pragma once

#include "game/Game.h"

namespace game {

class RouteSelect : public Behaviour {
public:
    int One = 0, Two = 0;  // origin and destination town, 0 while none is chosen
    // 0 none, 1 to 182 the chosen trip; region scenes and the fare read it.
    static inline Shared<int> RouteNumber{"RouteSelect.RouteNumber"};
    ObjectRef ImageOne, ImageTwo;
    // Destination buttons, in town order.
    ObjectRef Jaffna, Kilinochchi, Mullativu, Vavuniya, Mannar, Trincomalee, Anuradhapura,
        Polonnaruwa, Batticaloa, Matale, Kandy, Kurunegala, Puttalama, NuwaraEliya;
    // Road segments of the route map.
    ObjectRef A, B, C, D, E, F, G, H, I, J, K, L, M;
    // Fare indicators for one to seven segments.
    ObjectRef OneH, TwoH, ThreeH, ForeH, FiveH, SixH, SevenH;
    ObjectRef LoadingImage, PlayBtn;

    void Reset();

    void OneJaffna();
    void OneKilinochchi();
    void OneMullativu();
    void OneVavunia();
    void OneMannar();
    void OneTrincomalee();
    void OneAnuradhapura();
    void OnePolonnaruwa();
    void OneBatticaloa();
    void OneMatale();
    void OneKandy();
    void OneKurunegala();
    void OnePuttalama();
    void OneNuwaraEliya();

    void TwoJaffna();
    void TwoKilinochchi();
    void TwoMullativu();
    void TwoVavunia();
    void TwoMannar();
    void TwoTrincomalee();
    void TwoAnuradhapura();
    void TwoPolonnaruwa();
    void TwoBatticaloa();
    void TwoMatale();
    void TwoKandy();
    void TwoKurunegala();
    void TwoPuttalama();
    void TwoNuwaraEliya();

    void RouteSet();
    void Money();
    void PlayButton();
    void AB();

    static void Describe(ClassInfo<RouteSelect>& c);

private:
    void Origin(int town);
    void Destination(int town);
    ObjectRef& TownButton(int town);  // 1 to 14
    ObjectRef& Segment(int index);    // 0 to 12, A to M
    ObjectRef& Fare(int segments);    // 1 to 7
};

}  // namespace game
