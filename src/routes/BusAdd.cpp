/*
 * Shows one of two buses and moves the bus group to one of five stored starts. Start takes both
 * codes from GarageScriptState, so they must be set before it runs. The kStarts table serves
 * twice: Describe registers the coordinates through it, and Start reads the chosen row through it.
 */
#include "routes/BusAdd.h"

#include "game/GarageScriptState.h"

namespace game {

namespace {

// Position X, Y, Z and rotation X, Y, Z of each start, for start codes 1 to 5.
using Coordinate = float BusAdd::*;
// Holds pointers to members, not values, so the numbers are read from the object when they are
// used. Start relies on the column order, with position in 0 to 2 and rotation in 3 to 5.
constexpr Coordinate kStarts[5][6] = {
    {&BusAdd::TownStartPosiX, &BusAdd::TownStartPosiY, &BusAdd::TownStartPosiZ,
     &BusAdd::TownStartRotX, &BusAdd::TownStartRotY, &BusAdd::TownStartRotZ},
    {&BusAdd::OpenStartPosiX, &BusAdd::OpenStartPosiY, &BusAdd::OpenStartPosiZ,
     &BusAdd::OpenStartRotX, &BusAdd::OpenStartRotY, &BusAdd::OpenStartRotZ},
    {&BusAdd::EndStartPosiX, &BusAdd::EndStartPosiY, &BusAdd::EndStartPosiZ, &BusAdd::EndStartRotX,
     &BusAdd::EndStartRotY, &BusAdd::EndStartRotZ},
    {&BusAdd::JunctionStartPosiX, &BusAdd::JunctionStartPosiY, &BusAdd::JunctionStartPosiZ,
     &BusAdd::JunctionStartRotX, &BusAdd::JunctionStartRotY, &BusAdd::JunctionStartRotZ},
    {&BusAdd::JunctionTwoStartPosiX, &BusAdd::JunctionTwoStartPosiY, &BusAdd::JunctionTwoStartPosiZ,
     &BusAdd::JunctionTwoStartRotX, &BusAdd::JunctionTwoStartRotY, &BusAdd::JunctionTwoStartRotZ},
};

}  // namespace

void BusAdd::Describe(ClassInfo<BusAdd>& c) {
    c.Field("BusEka", &BusAdd::BusEka).Field("OpenType", &BusAdd::OpenType);
    // Must keep the same row and column order as kStarts, because the loop below pairs the two by
    // index; a swapped entry would register a coordinate under another one's name.
    const char* names[5][6] = {
        {"TownStartPosiX", "TownStartPosiY", "TownStartPosiZ", "TownStartRotX", "TownStartRotY",
         "TownStartRotZ"},
        {"OpenStartPosiX", "OpenStartPosiY", "OpenStartPosiZ", "OpenStartRotX", "OpenStartRotY",
         "OpenStartRotZ"},
        {"EndStartPosiX", "EndStartPosiY", "EndStartPosiZ", "EndStartRotX", "EndStartRotY",
         "EndStartRotZ"},
        {"JunctionStartPosiX", "JunctionStartPosiY", "JunctionStartPosiZ", "JunctionStartRotX",
         "JunctionStartRotY", "JunctionStartRotZ"},
        {"JunctionTwoStartPosiX", "JunctionTwoStartPosiY", "JunctionTwoStartPosiZ",
         "JunctionTwoStartRotX", "JunctionTwoStartRotY", "JunctionTwoStartRotZ"},
    };
    for (int s = 0; s < 5; ++s)
        for (int k = 0; k < 6; ++k) c.Field(names[s][k], kStarts[s][k]);
    c.Field("Bus1", &BusAdd::Bus1).Field("Bus2", &BusAdd::Bus2).Field("BusPack", &BusAdd::BusPack);
}

void BusAdd::Start() {
    BusEka = GarageScriptState::BusMod;
    OpenType = GarageScriptState::BusType;
    Bus1->SetActive(BusEka == 1);
    // Every code other than 1 shows the second bus, including 0, so exactly one of the two is
    // switched on.
    Bus2->SetActive(BusEka != 1);
    // The bus choice above still holds for a start code outside 1 to 5; only the move is skipped,
    // and the group stays where the scene put it.
    if (OpenType < 1 || OpenType > 5) return;
    if (!BusPack) {
        engine::Log::Error("BusAdd: no bus pack is set in the scene; start " +
                           std::to_string(OpenType) + " is not applied");
        return;
    }
    // Codes count from 1 and rows from 0: code 3 takes row 2, the EndStart coordinates.
    const Coordinate* start = kStarts[OpenType - 1];
    // The index binds tighter than the member access, so start[0] picks the pointer first and this
    // object then supplies its value.
    BusPack->SetPosition({this->*start[0], this->*start[1], this->*start[2]});
    BusPack->SetEulerAngles({this->*start[3], this->*start[4], this->*start[5]});
}

}  // namespace game
