// The two-bus garage: the choice between bus one and bus two, thirteen parts to fit to them
// and where the next trip starts. One pair of arrows steps whatever the arrow target is, the
// bus choice or one part; every part change is stored at once.
#pragma once

#include "game/Game.h"
#include "game/GaragePartState.h"
#include "game/GarageScriptState.h"

namespace game {

class GarageScript : public Behaviour {
public:
    // The bus choice and the start placement, read by the region scenes' bus placer.
    static inline Shared<int>& BusMod = GarageScriptState::BusMod;
    static inline Shared<int>& BusType = GarageScriptState::BusType;

    // Camera poses: front, side, back and the general view; the camera moved to them.
    ObjectRef FrontCam, SideCam, BackCam, ReleaseCam;
    ObjectRef Camera;

    // The thirteen part buttons, each followed by the part type it selects. The part types
    // are read by the driving scene, which is built before the garage.
    ObjectRef ABaluguard;
    static inline Shared<int>& ABaluType = GaragePartState::ABaluType;
    ObjectRef AGlassGuard;
    static inline Shared<int>& AGlassGuardType = GaragePartState::AGlassGuardType;
    ObjectRef ACharactors;
    static inline Shared<int>& ACharactorsType = GaragePartState::ACharactorsType;
    ObjectRef ABumper;
    static inline Shared<int>& ABumperType = GaragePartState::ABumperType;
    ObjectRef ACap;
    static inline Shared<int>& ACapType = GaragePartState::ACapType;
    ObjectRef AShel;
    static inline Shared<int>& AShelType = GaragePartState::AShelType;
    ObjectRef ASpoiler;
    static inline Shared<int>& ASpoilerTyppe = GaragePartState::ASpoilerTyppe;
    ObjectRef ALadder;
    static inline Shared<int>& ALadderType = GaragePartState::ALadderType;
    ObjectRef BSpoiler;
    static inline Shared<int>& BSpoilerType = GaragePartState::BSpoilerType;
    ObjectRef BLadder;
    static inline Shared<int>& BLadderType = GaragePartState::BLadderType;
    ObjectRef BBackBumper;
    static inline Shared<int>& BBackBumperType = GaragePartState::BBackBumperType;
    ObjectRef BCharactors;
    static inline Shared<int>& BCharactorsType = GaragePartState::BCharactorsType;
    ObjectRef BBumpers;
    static inline Shared<int>& BBumpersType = GaragePartState::BBumpersType;

    ObjectRef BusOne, BusTwo;
    ObjectRef LeftArrow, RightArrow;
    int ArrowSelect = 0;  // 1 the bus choice, 2..14 a part type

    ObjectRef Bus1BaluGuard, Bus1NickelBaluGuard1, Bus1NickelBaluGuard2, Bus1Bumper1, Bus1Bamper2,
        Bus1Bamper3, Bus1Bamper4, Bus1Bamper5;
    RendererRef Bus1Body, Bus1BodyInside, Bus1Carpet, Bus1DriverSeat, Bus1Glass, Bus1Seats;
    ObjectRef Bus1Cap1, Bus1Cap2, Bus1Ladder1, Bus1Ladder2, Bus1Ladder3, Bus1LadderNo,
        Bus1GlassGuard1, Bus1GlassGuard2, Bus1GlassGuard3, Bus1Shell1, Bus1Shell2, Bus1Spoiler1,
        Bus1Spoiler2, Bus1Spoiler3, Bus1SpoilerNo, Bus1Charactors;
    ObjectRef Bus2Spoiler1, Bus2Spoiler2, Bus2Spoiler3, Bus2SpoilerNo, Bus2Ladder1, Bus2Ladder2,
        Bus2Ladder3, Bus2LadderNo, Bus2BackBumper1, Bus2BackBumper2, Bus2BackBumperNo, Bus2Bamper1,
        Bus2Bamper2, Bus2BamperNo;
    RendererRef Bus2Body, Bus2Carpet, Bus2DriverSeat, Bus2Glass;
    ObjectRef Charactores2;

    void Start() override;
    void Update() override;

    // Camera poses.
    void FrontView();
    void SideCamView();
    void BackView();
    void BackBtn();

    void BusOneSelect();
    void BusTwoSelect();

    // View buttons: the part buttons of the chosen bus for one side of it.
    void FrontButton();
    void SideBtton();
    void BacSideButton();

    // Part buttons: make the arrows step that part.
    void ABaluguardBtn();
    void AGlassGuardBtn();
    void ACharactorsBtn();
    void ABumperBtn();
    void ACapBtn();
    void AShellBtn();
    void ASpoilerBtn();
    void ALadderBtn();
    void BSpoilerBtn();
    void BLadderBtn();
    void BBackBumperbtn();
    void BCharactorsbtn();
    void BBumpersBtn();

    void LeftArrowBtn();
    void RightArrowBtn();

    // Where the bus is placed when the next region scene starts.
    void TownStart();
    void OpenStart();
    void EndStart();
    void JunctionStart();
    void JunctionTwoStart();

    static void Describe(ClassInfo<GarageScript>& c);

private:
    void MoveCamera(const ObjectRef& pose);
    void ShowArrows(bool on);
    void View(int view);
    void SelectPart(int target);
    void StepBus();
    void Arrow(int by);
};

}  // namespace game
