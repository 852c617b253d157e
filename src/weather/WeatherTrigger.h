// A weather zone on the road. Driving into one moves the weather one stage along the loop day,
// rain, evening, night, morning and back to day; the stage is shared, so the next region scene
// starts with it.
#pragma once

#include "game/Game.h"

namespace game {

class WeatherTrigger : public Behaviour {
public:
    // 1 day, 2 rain, 3 evening, 4 night, 5 morning.
    static inline Shared<int> DS{"WeatherTrigger.DS"};

    MaterialRef Day, Rain, Evening, Night;
    ObjectRef DirectionalLight;
    AudioRef RainSound;
    ObjectRef Trigger;  // this zone's trigger, hidden once it has fired

    void Start() override;
    void OnTriggerEnter(GameObject& other) override;

    // The second half of a change of stage, a few seconds after the zone.
    void Rone();
    void None();
    void Eone();
    void Mone();

    static void Describe(ClassInfo<WeatherTrigger>& c);
};

}  // namespace game
