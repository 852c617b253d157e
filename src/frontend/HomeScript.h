// The main menu: Play and Garage behind a network check, and the settings panel with its
// graphics, controls and visual pages. The store holds every setting; the menu mirrors it
// into shared state and redraws the marks on every frame.
#pragma once

#include "game/Game.h"

namespace game {

class HomeScript : public Behaviour {
public:
    ObjectRef LoadingPanel, ConnectionImage;
    AudioRef Error;
    ObjectRef SettingsPanel;
    ObjectRef GraphicsRed, ControlsRed, VisualRed;
    ObjectRef GraphicsPanel, ControlsPanel, VisualPanel;
    ObjectRef GLowRed, GMediumRed, GHighRed;
    static inline Shared<int> GQuality{"HomeScript.GQuality"};
    ObjectRef ROnRed, ROffRed;
    static inline Shared<int> RR{"HomeScript.RR"};
    ObjectRef SteeringRed, ArrowRed, TiltRed;
    static inline Shared<int> SteerMode{"HomeScript.SteerMode"};
    ObjectRef LeftRed;
    static inline Shared<int> LeftMirrorType{"HomeScript.LeftMirrorType"};
    ObjectRef RightRed;
    static inline Shared<int> RightMirrortype{"HomeScript.RightMirrortype"};
    ObjectRef OneRed, TwoRed, ThreeRed, FourRed, FiveRed, AutoRed;
    static inline Shared<int> Departure{"HomeScript.Departure"};
    static inline Shared<int> DepartureType{"HomeScript.DepartureType"};

    void Start() override;
    void Update() override;

    void Play();
    void TestPlay();
    void PlayOk();
    void GarageBtn();
    void GarageOpen();
    void DDDD();
    void SettingOpenCloseBtn();
    void GraphicsBtn();
    void ControlsBtn();
    void VisualBtn();
    void GLowBtn();
    void GMediumBtn();
    void GHighBtn();
    void ROnBtn();
    void ROffBtn();
    void SteeringBtn();
    void ArrowBtn();
    void TiltBtn();
    void LeftMirrorBtn();
    void RightMirrorBtn();
    void BtnOne();
    void BtnTwo();
    void BtnThree();
    void BtnFour();
    void BtnFive();
    void BtnAuto();

    static void Describe(ClassInfo<HomeScript>& c);

private:
    // Reads the seven keys in their fixed order; applies the quality level when asked.
    void ReadStore(bool applyQuality);
    void DrawMarks();
    void SelectPage(int page);
    void SetDeparture(int departure);
    void SetQuality(int code, int level);
    void NoConnection();
};

}  // namespace game
