// The mode screen: three tabs (tour, route, race) and the three city tours. The tour picked
// here only marks its button; the tour scene learns it from TourSelect, which the same buttons
// call. Play and Back leave behind the loading picture.
#pragma once

#include "game/Game.h"

namespace game {

class SelectionCode : public Behaviour {
public:
    // The tour marked on the mode screen: 0 none, 1 to 3.
    static inline Shared<int> TourNumber{"SelectionCode.TourNumber"};
    ObjectRef PlayButton, Loading;
    ObjectRef TourRed, TourPanel, RouteRed, RoutePanel, RaceRed, RacePanel;
    ObjectRef OneRed, TwoRed, ThreeRed;

    void Start() override;
    void Update() override;
    void LoadingOK();  // timed
    void TourBtn();
    void RouteBtn();
    void RaceBtn();
    void OneSelect();
    void TwoSelect();
    void ThreeSelect();
    void Play();
    void PlayOk();  // timed
    void Back();
    void BackOk();  // timed

    static void Describe(ClassInfo<SelectionCode>& c);

private:
    void SelectTab(int tab);
    void SelectTour(int tour);
};

}  // namespace game
