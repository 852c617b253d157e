// Dresses the bus chosen in the two-bus garage when a driving scene starts: its custom livery
// (when its switch is on) and the parts chosen for it. It reads the shared state only, once.
#pragma once

#include <string>

#include "game/Game.h"

namespace game {

class Modificatin : public Behaviour {
public:
    // Copies of the liveries taken at scene start.
    std::string Ap;
    int At = 0;
    std::string Bp;
    int Bt = 0;

    ObjectRef Bus1BaluGuard, Bus1NickelBaluGuard1, Bus1NickelBaluGuard2;
    ObjectRef Bus1Bumper1, Bus1Bamper2, Bus1Bamper3, Bus1Bumper4, Bus1Bumper5;
    // Bus one's renderers that take its livery.
    RendererRef Bus1Body, Bus1BodyInside, Bus1Carpet, Bus1DriverSeat, Bus1Glass, Bus1Seats,
        Bus1OpenDoor, Bus1CloseDoor, Bus1SpoilerOne, Bus1SpoilerTwo, Bus1SpoilerThree,
        Bus1BumperOne, Bus1BumperTwo, Bus1BumperThree, Bus1BumperFore, Bus1BumperFive;
    ObjectRef Bus1Cap1, Bus1Cap2;
    ObjectRef Bus1Ladder1, Bus1Ladder2, Bus1Ladder3, Bus1LadderNo;
    ObjectRef Bus1GlassGuard1, Bus1GlassGuard2, Bus1GlassGuard3;
    ObjectRef Bus1Shell1, Bus1Shell2;
    ObjectRef Bus1Spoiler1, Bus1Spoiler2, Bus1Spoiler3, Bus1SpoilerNo;
    ObjectRef Bus1Charactors;
    ObjectRef Bus2Spoiler1, Bus2Spoiler2, Bus2Spoiler3, Bus2SpoilerNo;
    RendererRef Bus2SpoilerOne, Bus2SpoilerTwo, Bus2SpoilerThree;
    ObjectRef Bus2Ladder1, Bus2Ladder2, Bus2Ladder3, Bus2LadderNo;
    ObjectRef Bus2BackBumper1, Bus2BackBumper2, Bus2BackBumperNo;
    ObjectRef Bus2Bamper1, Bus2Bamper2, Bus2BamperNo;
    RendererRef Bus2Body, Bus2Carpet, Bus2DriverSeat, Bus2Glass, Bus2OpenDoor, Bus2CloseDoor;
    ObjectRef Charactores2;

    // Copies of the part types and of the bus choice (B) taken at scene start.
    int ABalu = 0, AGlassGuard = 0, ACharactors = 0, ABumper = 0, ACap = 0, Ashel = 0, ASpoiler = 0,
        ALadder = 0, BSpoiler = 0, BLadder = 0, BBackBumper = 0, BCharactors = 0, BBumpers = 0,
        B = 0;

    void Start() override;

    static void Describe(ClassInfo<Modificatin>& c);

private:
    void DressBusOne();
    void DressBusTwo();
};

}  // namespace game
