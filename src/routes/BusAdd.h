// The placer of the two garage buses: shows the bus the garage chose and puts the bus group
// at the start that the garage's start code names, by coordinates stored in the scene.
#pragma once

#include "game/Game.h"

namespace game {

class BusAdd : public Behaviour {
public:
    int BusEka = 0, OpenType = 0;
    float TownStartPosiX = 0, TownStartPosiY = 0, TownStartPosiZ = 0;
    float TownStartRotX = 0, TownStartRotY = 0, TownStartRotZ = 0;
    float OpenStartPosiX = 0, OpenStartPosiY = 0, OpenStartPosiZ = 0;
    float OpenStartRotX = 0, OpenStartRotY = 0, OpenStartRotZ = 0;
    float EndStartPosiX = 0, EndStartPosiY = 0, EndStartPosiZ = 0;
    float EndStartRotX = 0, EndStartRotY = 0, EndStartRotZ = 0;
    float JunctionStartPosiX = 0, JunctionStartPosiY = 0, JunctionStartPosiZ = 0;
    float JunctionStartRotX = 0, JunctionStartRotY = 0, JunctionStartRotZ = 0;
    float JunctionTwoStartPosiX = 0, JunctionTwoStartPosiY = 0, JunctionTwoStartPosiZ = 0;
    float JunctionTwoStartRotX = 0, JunctionTwoStartRotY = 0, JunctionTwoStartRotZ = 0;
    ObjectRef Bus1, Bus2;
    ObjectRef BusPack;

    void Start() override;

    static void Describe(ClassInfo<BusAdd>& c);
};

}  // namespace game
