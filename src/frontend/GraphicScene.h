// Applies the quality chosen in the settings menu once, when its scene starts.
#pragma once

#include "game/Game.h"
#include "game/SettingsState.h"

namespace game {

class GraphicScene : public Behaviour {
public:
    int G = 0;  // Settings.GraphicNumber at scene start

    void Start() override;

    static void Describe(ClassInfo<GraphicScene>& c);
};

}  // namespace game
