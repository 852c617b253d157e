// The second trigger at a sight: the figure standing there comes to life as the vehicle
// arrives, and shortly after the figure and the trigger are gone.
#pragma once

#include "game/Game.h"

namespace game {

class TriggerTwo : public Behaviour {
public:
    ObjectRef TriggerSecond;  // this trigger
    ObjectRef NormalMan;      // the figure standing
    ObjectRef AnimMan;        // the same figure in motion

    void OnTriggerEnter(GameObject& other) override;
    void Action();  // timed

    static void Describe(ClassInfo<TriggerTwo>& c);
};

}  // namespace game
