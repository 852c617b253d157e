/*
 * Dresses one of two buses from choices made earlier and held in shared state. Start copies the
 * liveries, the part types and the bus choice into fields, and the choice then sends control to
 * DressBusOne or DressBusTwo. Each of these paints the livery if its switch is 1 and then goes
 * through a table of part rows. The tables hold member pointers, so a single SetParts serves both
 * buses, and a new part or option is mostly a change of table data.
 */
#include "garage/Modificatin.h"

#include <vector>

#include "game/BusLiveryState.h"
#include "game/GaragePartState.h"
#include "game/GarageScriptState.h"
#include "garage/CustomiserParts.h"

namespace game {
namespace {

using Member = ObjectRef Modificatin::*;
using Paint = RendererRef Modificatin::*;

// The one livery switch value that paints; with 0, 2 or anything else the renderers are left as
// they are.
constexpr int kApplied = 1;

// One part row: the copied type, its objects in choice order, and the value that hides them
// all (0: no such value). Choice k shows the k-th object; unlisted values change nothing.
struct Row {
    // Points at the copy in the Modificatin object, not at the shared state, so the copy must be
    // filled before the row is used.
    int Modificatin::*type;
    std::vector<Member> objects;
    // Where it is used, this value is one past the last object: three ladders take choices 1 to 3,
    // and 4 hides them all.
    int hidden;
};

// The order inside each object list is the meaning of the stored number, so moving an entry
// changes what a saved choice shows. For example, ABumper 4 stands for Bus1Bumper4, the fourth
// entry. The guards, bumpers and shells have 0 as their last value, so they have no choice that
// hides them all. ACharactors has one object, shown by 1 and hidden by 2.
const Row kBusOneParts[] = {
    {&Modificatin::ABalu,
     {&Modificatin::Bus1BaluGuard, &Modificatin::Bus1NickelBaluGuard1,
      &Modificatin::Bus1NickelBaluGuard2},
     0},
    {&Modificatin::AGlassGuard,
     {&Modificatin::Bus1GlassGuard1, &Modificatin::Bus1GlassGuard2, &Modificatin::Bus1GlassGuard3},
     0},
    {&Modificatin::ABumper,
     {&Modificatin::Bus1Bumper1, &Modificatin::Bus1Bamper2, &Modificatin::Bus1Bamper3,
      &Modificatin::Bus1Bumper4, &Modificatin::Bus1Bumper5},
     0},
    {&Modificatin::ACharactors, {&Modificatin::Bus1Charactors}, 2},
    {&Modificatin::ACap, {&Modificatin::Bus1Cap1, &Modificatin::Bus1Cap2}, 3},
    {&Modificatin::Ashel, {&Modificatin::Bus1Shell1, &Modificatin::Bus1Shell2}, 0},
    {&Modificatin::ASpoiler,
     {&Modificatin::Bus1Spoiler1, &Modificatin::Bus1Spoiler2, &Modificatin::Bus1Spoiler3},
     4},
    {&Modificatin::ALadder,
     {&Modificatin::Bus1Ladder1, &Modificatin::Bus1Ladder2, &Modificatin::Bus1Ladder3},
     4},
};

// Every row here has a hiding value. With two objects it is 3, as for BBackBumper and BBumpers;
// with three it is 4, and with the single Charactores2 it is 2.
const Row kBusTwoParts[] = {
    {&Modificatin::BSpoiler,
     {&Modificatin::Bus2Spoiler1, &Modificatin::Bus2Spoiler2, &Modificatin::Bus2Spoiler3},
     4},
    {&Modificatin::BLadder,
     {&Modificatin::Bus2Ladder1, &Modificatin::Bus2Ladder2, &Modificatin::Bus2Ladder3},
     4},
    {&Modificatin::BBackBumper, {&Modificatin::Bus2BackBumper1, &Modificatin::Bus2BackBumper2}, 3},
    {&Modificatin::BCharactors, {&Modificatin::Charactores2}, 2},
    {&Modificatin::BBumpers, {&Modificatin::Bus2Bamper1, &Modificatin::Bus2Bamper2}, 3},
};

// The spoiler and bumper renderers are painted whichever spoiler or bumper is chosen, so the part
// that SetParts shows afterwards already carries the livery. Order does not matter in this list,
// unlike in the part rows.
const Paint kBusOneLivery[] = {
    &Modificatin::Bus1Body,       &Modificatin::Bus1BodyInside,   &Modificatin::Bus1Carpet,
    &Modificatin::Bus1DriverSeat, &Modificatin::Bus1Glass,        &Modificatin::Bus1Seats,
    &Modificatin::Bus1OpenDoor,   &Modificatin::Bus1CloseDoor,    &Modificatin::Bus1SpoilerOne,
    &Modificatin::Bus1SpoilerTwo, &Modificatin::Bus1SpoilerThree, &Modificatin::Bus1BumperOne,
    &Modificatin::Bus1BumperTwo,  &Modificatin::Bus1BumperThree,  &Modificatin::Bus1BumperFore,
    &Modificatin::Bus1BumperFive,
};

// Bus two's list has the three spoilers but no bumper renderers, so its bumpers keep their own
// look under a custom livery.
const Paint kBusTwoLivery[] = {
    &Modificatin::Bus2SpoilerOne, &Modificatin::Bus2SpoilerTwo, &Modificatin::Bus2SpoilerThree,
    &Modificatin::Bus2OpenDoor,   &Modificatin::Bus2CloseDoor,  &Modificatin::Bus2Body,
    &Modificatin::Bus2Carpet,     &Modificatin::Bus2DriverSeat, &Modificatin::Bus2Glass,
};

// N is deduced from the array, so the eight-row and the five-row table both pass through here
// without a separate count that could fall out of step.
template <size_t N>
void SetParts(Modificatin& bus, const Row (&rows)[N]) {
    for (const Row& r : rows) {
        // Built afresh for each row, in table order, because the position in this vector is what
        // the choice number refers to.
        std::vector<GameObject*> row;
        // Resolves the member pointer on this bus and takes the plain address of the object behind
        // the reference. The vector only borrows these pointers and is dropped at the end of the
        // pass.
        for (Member m : r.objects) row.push_back(&*(bus.*m));
        ApplyStoredChoice(row, bus.*r.type, r.hidden);
    }
}

}  // namespace

// Pairs each member with a string name that follows the member's spelling exactly, odd ones such
// as Ashel and Charactores2 included. Rename a member and its string together if the two are to
// stay alike.
void Modificatin::Describe(ClassInfo<Modificatin>& c) {
    c.Field("Ap", &Modificatin::Ap)
        .Field("At", &Modificatin::At)
        .Field("Bp", &Modificatin::Bp)
        .Field("Bt", &Modificatin::Bt)
        .Field("Bus1BaluGuard", &Modificatin::Bus1BaluGuard)
        .Field("Bus1NickelBaluGuard1", &Modificatin::Bus1NickelBaluGuard1)
        .Field("Bus1NickelBaluGuard2", &Modificatin::Bus1NickelBaluGuard2)
        .Field("Bus1Bumper1", &Modificatin::Bus1Bumper1)
        .Field("Bus1Bamper2", &Modificatin::Bus1Bamper2)
        .Field("Bus1Bamper3", &Modificatin::Bus1Bamper3)
        .Field("Bus1Bumper4", &Modificatin::Bus1Bumper4)
        .Field("Bus1Bumper5", &Modificatin::Bus1Bumper5)
        .Field("Bus1Body", &Modificatin::Bus1Body)
        .Field("Bus1BodyInside", &Modificatin::Bus1BodyInside)
        .Field("Bus1Carpet", &Modificatin::Bus1Carpet)
        .Field("Bus1DriverSeat", &Modificatin::Bus1DriverSeat)
        .Field("Bus1Glass", &Modificatin::Bus1Glass)
        .Field("Bus1Seats", &Modificatin::Bus1Seats)
        .Field("Bus1OpenDoor", &Modificatin::Bus1OpenDoor)
        .Field("Bus1CloseDoor", &Modificatin::Bus1CloseDoor)
        .Field("Bus1SpoilerOne", &Modificatin::Bus1SpoilerOne)
        .Field("Bus1SpoilerTwo", &Modificatin::Bus1SpoilerTwo)
        .Field("Bus1SpoilerThree", &Modificatin::Bus1SpoilerThree)
        .Field("Bus1BumperOne", &Modificatin::Bus1BumperOne)
        .Field("Bus1BumperTwo", &Modificatin::Bus1BumperTwo)
        .Field("Bus1BumperThree", &Modificatin::Bus1BumperThree)
        .Field("Bus1BumperFore", &Modificatin::Bus1BumperFore)
        .Field("Bus1BumperFive", &Modificatin::Bus1BumperFive)
        .Field("Bus1Cap1", &Modificatin::Bus1Cap1)
        .Field("Bus1Cap2", &Modificatin::Bus1Cap2)
        .Field("Bus1Ladder1", &Modificatin::Bus1Ladder1)
        .Field("Bus1Ladder2", &Modificatin::Bus1Ladder2)
        .Field("Bus1Ladder3", &Modificatin::Bus1Ladder3)
        .Field("Bus1LadderNo", &Modificatin::Bus1LadderNo)
        .Field("Bus1GlassGuard1", &Modificatin::Bus1GlassGuard1)
        .Field("Bus1GlassGuard2", &Modificatin::Bus1GlassGuard2)
        .Field("Bus1GlassGuard3", &Modificatin::Bus1GlassGuard3)
        .Field("Bus1Shell1", &Modificatin::Bus1Shell1)
        .Field("Bus1Shell2", &Modificatin::Bus1Shell2)
        .Field("Bus1Spoiler1", &Modificatin::Bus1Spoiler1)
        .Field("Bus1Spoiler2", &Modificatin::Bus1Spoiler2)
        .Field("Bus1Spoiler3", &Modificatin::Bus1Spoiler3)
        .Field("Bus1SpoilerNo", &Modificatin::Bus1SpoilerNo)
        .Field("Bus1Charactors", &Modificatin::Bus1Charactors)
        .Field("Bus2Spoiler1", &Modificatin::Bus2Spoiler1)
        .Field("Bus2Spoiler2", &Modificatin::Bus2Spoiler2)
        .Field("Bus2Spoiler3", &Modificatin::Bus2Spoiler3)
        .Field("Bus2SpoilerNo", &Modificatin::Bus2SpoilerNo)
        .Field("Bus2SpoilerOne", &Modificatin::Bus2SpoilerOne)
        .Field("Bus2SpoilerTwo", &Modificatin::Bus2SpoilerTwo)
        .Field("Bus2SpoilerThree", &Modificatin::Bus2SpoilerThree)
        .Field("Bus2Ladder1", &Modificatin::Bus2Ladder1)
        .Field("Bus2Ladder2", &Modificatin::Bus2Ladder2)
        .Field("Bus2Ladder3", &Modificatin::Bus2Ladder3)
        .Field("Bus2LadderNo", &Modificatin::Bus2LadderNo)
        .Field("Bus2BackBumper1", &Modificatin::Bus2BackBumper1)
        .Field("Bus2BackBumper2", &Modificatin::Bus2BackBumper2)
        .Field("Bus2BackBumperNo", &Modificatin::Bus2BackBumperNo)
        .Field("Bus2Bamper1", &Modificatin::Bus2Bamper1)
        .Field("Bus2Bamper2", &Modificatin::Bus2Bamper2)
        .Field("Bus2BamperNo", &Modificatin::Bus2BamperNo)
        .Field("Bus2Body", &Modificatin::Bus2Body)
        .Field("Bus2Carpet", &Modificatin::Bus2Carpet)
        .Field("Bus2DriverSeat", &Modificatin::Bus2DriverSeat)
        .Field("Bus2Glass", &Modificatin::Bus2Glass)
        .Field("Bus2OpenDoor", &Modificatin::Bus2OpenDoor)
        .Field("Bus2CloseDoor", &Modificatin::Bus2CloseDoor)
        .Field("Charactores2", &Modificatin::Charactores2)
        .Field("ABalu", &Modificatin::ABalu)
        .Field("AGlassGuard", &Modificatin::AGlassGuard)
        .Field("ACharactors", &Modificatin::ACharactors)
        .Field("ABumper", &Modificatin::ABumper)
        .Field("ACap", &Modificatin::ACap)
        .Field("Ashel", &Modificatin::Ashel)
        .Field("ASpoiler", &Modificatin::ASpoiler)
        .Field("ALadder", &Modificatin::ALadder)
        .Field("BSpoiler", &Modificatin::BSpoiler)
        .Field("BLadder", &Modificatin::BLadder)
        .Field("BBackBumper", &Modificatin::BBackBumper)
        .Field("BCharactors", &Modificatin::BCharactors)
        .Field("BBumpers", &Modificatin::BBumpers)
        .Field("B", &Modificatin::B);
}

// All the copying comes first because the two dressing methods read only the fields. A choice
// changed in shared state after this point has no effect on this object until Start runs again.
void Modificatin::Start() {
    Ap = BusLiveryState::APath;
    At = BusLiveryState::AType;
    Bp = BusLiveryState::BPath;
    Bt = BusLiveryState::BType;
    // GarajBusSelect writes 1 to this same shared value when its own scene starts.
    B = GarageScriptState::BusMod;
    ABalu = GaragePartState::ABaluType;
    AGlassGuard = GaragePartState::AGlassGuardType;
    ACharactors = GaragePartState::ACharactorsType;
    ABumper = GaragePartState::ABumperType;
    ACap = GaragePartState::ACapType;
    Ashel = GaragePartState::AShelType;
    ASpoiler = GaragePartState::ASpoilerTyppe;
    ALadder = GaragePartState::ALadderType;
    BSpoiler = GaragePartState::BSpoilerType;
    BLadder = GaragePartState::BLadderType;
    BBackBumper = GaragePartState::BBackBumperType;
    BCharactors = GaragePartState::BCharactorsType;
    BBumpers = GaragePartState::BBumpersType;

    // Only 1 and 2 name a bus. Any other value, such as the field's initial 0, dresses neither, so
    // no livery is loaded and no part is switched.
    if (B == 2)
        DressBusTwo();
    else if (B == 1)
        DressBusOne();
}

// Works from the A fields alone. The picture is loaded once and the same texture goes to all
// sixteen renderers, instead of being loaded again for each.
void Modificatin::DressBusOne() {
    if (At == kApplied) {
        Texture* livery = LoadLivery(Ap);
        for (Paint p : kBusOneLivery) PaintLivery(this->*p, livery);
    }
    // Outside the livery test on purpose of the flow: chosen parts go on even when the bus has no
    // custom livery.
    SetParts(*this, kBusOneParts);
}

// The same two steps as DressBusOne, with the B fields, nine renderers and five part rows. Bt and
// Bp are separate from At and Ap, so one bus can have a livery while the other has none.
void Modificatin::DressBusTwo() {
    if (Bt == kApplied) {
        Texture* livery = LoadLivery(Bp);
        for (Paint p : kBusTwoLivery) PaintLivery(this->*p, livery);
    }
    SetParts(*this, kBusTwoParts);
}

}  // namespace game
