// The eleven-town trip chooser: an origin town on the first map picture, a destination on the
// second, the trip's own route number (1 to 110) with its road segments lit on the map, and Play,
// which leaves for the origin's region scene behind the loading canvas.
#pragma once

#include "game/Game.h"

namespace game {

class SelectorMenu : public Behaviour {
public:
    // Origin and destination town (0 none, 3 to 13) and the route (0 none, 1 to 110), read
    // by the region scenes of this set.
    static inline Shared<int> OpenNumber{"SelectorMenu.OpenNumber"};
    static inline Shared<int> EndNumber{"SelectorMenu.EndNumber"};
    static inline Shared<int> RouteNumber{"SelectorMenu.RouteNumber"};
    ObjectRef Image1, Image2, Image3, Image4;
    CanvasRef MainCanvas, Loading;
    // Origin buttons; nothing changes them.
    ObjectRef Jaf1, Kilinochchi1, Mullativu1, Vavuniya1, Mannar1, Trincomalee1, Anuradhapura1,
        Polonnaruwa1, Batticaloa1, Matale1, Kandy1;
    // Destination buttons, in town order.
    ObjectRef Jaf2, Kilinochchi2, Mullativu2, Vavuniya2, Mannar2, Trincomalee2, Anuradhapura2,
        Polonnaruwa2, Batticaloa2, Matale2, Kandy2;
    // Road segments of the map.
    ObjectRef A, B, C, D, E, F, G, H, I, j;
    ObjectRef Play;

    void FirstPlay();

    void SJaffna();
    void SKilinochchi();
    void SMullativu();
    void SVavniya();
    void SMannar();
    void STrincomalee();
    void SAnuradapura();
    void SPolonnaruwa();
    void SBatticaloa();
    void SMatale();
    void SKandy();
    void PressBtnOne();

    void EJaffna();
    void EKilinochchi();
    void EMullativ();
    void EVavuniya();
    void EMannar();
    void ETrincomalee();
    void EAnuradhapura();
    void EPolonnaruwa();
    void EBatticaloa();
    void EMathale();
    void EKandy();
    void RoteNumberSet();
    void PathSet();

    void PlaayBtn();
    void PlayBtnFunction();  // timed
    void ResetBtn();

    static void Describe(ClassInfo<SelectorMenu>& c);

private:
    void Origin(int town);
    void Destination(int town);
};

}  // namespace game
