// The stored weather choice applied to the scene's sky and sun when the scene starts.
#pragma once

#include "game/Game.h"

namespace game {

class WeatherSet : public Behaviour {
public:
    MaterialRef Day, Night, Rain;
    ObjectRef DirectionalLight;
    int W = 0;  // Weather.WType

    void Start() override;

    static void Describe(ClassInfo<WeatherSet>& c);
};

}  // namespace game
