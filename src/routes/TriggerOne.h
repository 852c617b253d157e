// The first trigger on the way to a sight: the bus driving through it brings up the next
// trigger after a moment. Other vehicles pass it by.
#pragma once

#include "game/Game.h"

namespace game {

class TriggerOne : public Behaviour {
public:
    ObjectRef TriggerOnes;  // this trigger
    ObjectRef TriggerTwo;   // the trigger that comes next
    int CN = 0;             // the vehicle in use at the last entry

    void OnTriggerEnter(GameObject& other) override;
    void Action();  // timed

    static void Describe(ClassInfo<TriggerOne>& c);
};

}  // namespace game
