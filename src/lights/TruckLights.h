// The truck's lamps that follow the pedal panel: indicators and hazard lights, head light, LED
// lights, reverse lights and brake lights, rewritten from the panel's codes at every physics
// step.
#pragma once

#include "game/Game.h"
#include "game/PedalScriptState.h"

namespace game {

class TruckLights : public Behaviour {
public:
    // The pedal panel's codes as read last.
    int L = 0;      // PedalScript.LEDs
    int H = 0;      // PedalScript.HeadLights
    int LB = 0;     // PedalScript.LeftBlinker
    int Stops = 0;  // PedalScript.Breaks
    int RL = 0;     // PedalScript.RLightType
    ObjectRef BrakeLights, RiverseLights, LeftSignal, RightSignal, HeadLight, Led;

    void Start() override;
    void FixedUpdate() override;

    static void Describe(ClassInfo<TruckLights>& c);

private:
    void Mirror();
};

}  // namespace game
