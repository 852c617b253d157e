// The bus one garage: twenty-four part categories shown on the bus model, the paint with its
// custom livery from the gallery, the three horn slots the cabin plays, and the cameras and
// part panels of the garage's view groups. Every choice is stored the moment it is made.
#pragma once

#include <string>

#include "game/BusOnegarajState.h"
#include "game/Game.h"

namespace game {

class BusOnegaraj : public Behaviour {
public:
    // The horn slots are read by the cabin, which is built before the garage.
    static inline Shared<int>& oneHorn = BusOnegarajState::oneHorn;
    static inline Shared<int>& twoHorn = BusOnegarajState::twoHorn;
    static inline Shared<int>& threeHorn = BusOnegarajState::threeHorn;
    // The selected part category (1 to 24), which the garage menu's arrow keys act on.
    static inline Shared<int> Modify{"BusOnegaraj.Modify"};

    ObjectRef LeftMirrorCamera, RightMirrorCamera;  // held for the scene data; unused
    int CameraMod = 0;                              // the view group CamCall last showed

    static inline Shared<int> HudLight{"BusOnegaraj.HudLight"};
    ObjectRef HudLightObj;
    static inline Shared<int> Mirrors{"BusOnegaraj.Mirrors"};
    ObjectRef MirrorSetOne, MirrorSetTwo, MirrorSetThree, MirrorSetFour, MirrorSetFive;
    static inline Shared<int> Shell{"BusOnegaraj.Shell"};
    ObjectRef ShellOne, ShellTwo;
    static inline Shared<int> Perad{"BusOnegaraj.Perad"};
    ObjectRef PeradOne, PeradTwo;
    static inline Shared<int> SunCap{"BusOnegaraj.SunCap"};
    ObjectRef SunCapOne, SunCapTwo, SunCapThree, SunCapFour;
    static inline Shared<int> Bafar{"BusOnegaraj.Bafar"};
    ObjectRef BafarOne, BafarTwo, BafarThree, BafarFour, BafarFive, BafarSix, BafarSeven,
        BafarEight, BafarNine;
    static inline Shared<int> HudRack{"BusOnegaraj.HudRack"};
    ObjectRef HudRackOne, HudRacktwo;
    static inline Shared<int> DriveLadder{"BusOnegaraj.DriveLadder"};
    ObjectRef DriveLadderOne, DriverLaddertwo;
    static inline Shared<int> BodyKit{"BusOnegaraj.BodyKit"};
    ObjectRef BodyKitOne, BodyKitTwo, BodyKitThree, BodyKitFour, BodyKitFive;
    static inline Shared<int> GlassGard{"BusOnegaraj.GlassGard"};
    ObjectRef GlassGardOne, GlassGardTwo, GlassGardThree, GlassGardFour, GlassGardFive;
    static inline Shared<int> Spoiler{"BusOnegaraj.Spoiler"};
    ObjectRef SpoilerOne, SpoilerTwo, SpoilerThree, SpoilerFour, SpoilerFive, SpoilerSix,
        SpoilerSeven;
    static inline Shared<int> Ladder{"BusOnegaraj.Ladder"};
    ObjectRef LadderOne, LadderTwo, LadderThree, LadderFour, LadderFive;
    static inline Shared<int> LeftLadder{"BusOnegaraj.LeftLadder"};
    ObjectRef LeftLadderOne, LeftLadderTwo;
    static inline Shared<int> Flag{"BusOnegaraj.Flag"};
    ObjectRef FlagMesh;
    static inline Shared<int> Carpet{"BusOnegaraj.Carpet"};
    ObjectRef CarpetMesh;
    static inline Shared<int> CabinTool{"BusOnegaraj.CabinTool"};
    ObjectRef CabinToolOne, CabinToolTwo, CabintoolThree;
    static inline Shared<int> Curtain{"BusOnegaraj.Curtain"};
    ObjectRef CurtainOne, CurtainTwo, CurtainThree, CurtainFour, CurtainFive;
    static inline Shared<int> LadderIn{"BusOnegaraj.LadderIn"};
    ObjectRef LadderInOne, LadderInTwo, LadderInThree, LadderInFour, LadderInfive;
    static inline Shared<int> Conducter{"BusOnegaraj.Conducter"};
    ObjectRef ConducterOne, ConducterTwo;
    static inline Shared<int> Paints{"BusOnegaraj.Paints"};
    static inline Shared<std::string> PaintPath{"BusOnegaraj.PaintPath"};
    MaterialRef BusMat, GlassMat, LightMat;  // each carries the livery picture
    TextureRef BusTxtOne, BusTxtTwo, BusTxtThree, BusTxtFour, BusTxtFive, BusTxtSix;
    ObjectRef CustomPanel, LoadingText;
    static inline Shared<int> Tires{"BusOnegaraj.Tires"};
    // The eight wheel variants at each corner: front left, front right, back left, back right.
    ObjectRef FLone, FLtwo, FLthree, FLfore, FLfive, FLsix, FLseven, FLeight;
    ObjectRef FRone, FRtwo, FRthree, FRfour, FRfive, FRsix, FRseven, FReight;
    ObjectRef BLone, BLtwo, BLthree, BLfour, BLfive, BLsix, BLseven, BLeight;
    ObjectRef BRone, BRtwo, BRthree, BRfour, BRfive, BRsix, BRseven, BReight;
    static inline Shared<int> Dashbord{"BusOnegaraj.Dashbord"};
    ObjectRef DashBoardOne, DashBoardTwo;
    static inline Shared<int> SteeringWheels{"BusOnegaraj.SteeringWheels"};
    ObjectRef SteeringWheelOne, SteeringWheeltwo, SteeringWheelthree;
    // Garage cameras, one per view group; groups 5, 6 and 7 share one.
    ObjectRef CamOne, CamTwo, CamThree, CamFour, CamFiveSixSeven, CamEight, CamNine;
    // Highlights of the twelve horn buttons, four to a slot.
    ObjectRef HbtnOne, HbtnTwo, HbtnThree, HbtnFour, HbtnFive, HbtnSix, HbtnSeven, HbtnEight,
        HbtnNine, HbtnTen, HbtnEleven, HbtnTwelwe;
    // The part panels of the view groups 1, 2, 3, 4, 5, 8 and 9.
    ObjectRef Face, Side, Back, In, Paint, Tire, Steering;
    static inline Shared<int> Engine{"BusOnegaraj.Engine"};
    ObjectRef EngineOne, EngineTwo;

    void Start() override;
    void Update() override;

    // Category selectors.
    void HudSelect();
    void MirrorSelect();
    void ShellSelect();
    void PeradSelect();
    void SunCapSelect();
    void bafarSelect();
    void HudRackSelect();
    void DriverLadderSelect();
    void BodyKitSelect();
    void GlassGardSelect();
    void SpoilerSelect();
    void LadderSelect();
    void LeftLadderSelect();
    void FlagSelect();
    void CarpetSelect();
    void CabintoolSelect();
    void CurtainSelect();
    void LadderInSelect();
    void ConducterSelect();
    void TiresSelect();
    void DashboardSelect();
    void SteeringWheelsSelect();
    void PaintSet();
    void EngineSelect();
    void ModifyOff();

    // Arrows, one step through a category's choices.
    void MirrorRightArrow();
    void MirrorLeftArrow();
    void ShellRightBtn();
    void ShellLeftBtn();
    void PeradRightBtn();
    void PeradLeftBtn();
    void SunCapRightArrowBtn();
    void SunCapLeftArrowBtn();
    void BafarRightbtn();
    void BafarLeftbtn();
    void HudRackRightbtn();
    void HudRackLeftbtn();
    void DriveLadderRightBtn();
    void DriveLadderLeftBtn();
    void BodyKitRightBtn();
    void BodyKitLeftBtn();
    void GlassGardRightbtn();
    void GlassGardLeftbtn();
    void SpoilerRightbtn();
    void SpoilerLeftbtn();
    void LadderRightBtn();
    void LadderLeftbtn();
    void LeftLadderRightbtn();
    void LeftLadderLefttbtn();
    void CabintoolRightBtn();
    void CabintoolLeftBtn();
    void CurtainRightBtn();
    void CurtainLeftBtn();
    void LadderInRightBtn();
    void LadderInLeftBtn();
    void ConducterRightBtn();
    void ConducterLeftBtn();
    void TiresRightBtn();
    void TiresLeftBtn();
    void SteeringWheelrightBtn();
    void SteeringWheelLeftBtn();
    void PaintRightBtn();
    void PaintLeftBtn();

    // Toggles, for both arrow directions.
    void HudBtn();
    void FlagBtn();
    void CarpetBtn();
    void DashBoardBtn();
    void EngineBtn();

    // Apply: read the stored choice and show it on the model.
    void HudLightCheck();
    void MirrorCheck();
    void ShellCheck();
    void PeradCheck();
    void SunCapCheck();
    void BafarCheck();
    void HudRackCheck();
    void DriveLadderCheck();
    void BodyKitCheck();
    void GlassGardCheck();
    void SpoilerCheck();
    void LadderCheck();
    void LeftLadderCheck();
    void FlagCheck();
    void CarpetCheck();
    void CabinToolChack();
    void CurtainCheck();
    void LadderInCheck();
    void ConducterCheck();
    void TiresCheck();
    void DashbordCheck();
    void SteeringCheck();
    void PaintCheck();
    void EngineCheck();

    // The custom livery from a gallery picture.
    void PickImage(int maxSize);
    void SkinSet();      // timed
    void LoadingOver();  // timed
    void SkinReset();
    void CustomPanelbtn();

    // Horn buttons, four to a slot, and the slots' highlights.
    void oneHornBtn();
    void twoHornBtn();
    void threeHornBtn();
    void fourHornBtn();
    void fiveHornBtn();
    void sixHornBtn();
    void sevenHornBtn();
    void eightHornBtn();
    void nineHornBtn();
    void tenHornBtn();
    void elevenHornBtn();
    void twelweHornBtn();
    void OneHornCheck();
    void TwoHornCheck();
    void ThreeHornCheck();

    // Shows the camera and part panel of the view group the garage menu chose.
    void CamCall();

    static void Describe(ClassInfo<BusOnegaraj>& c);

private:
    void Step(int category, int by);
    void Toggle(int category);
    void Apply(int category);
    void HornBtn(int button);
    void HornCheck(int slot);
    void ReadStore();
};

}  // namespace game
