// The Polonnaruwa region of the eleven-town trips: at start, shows the one piece for the way the
// chosen route passes Polonnaruwa, and the end point when the trip ends here.
#pragma once

#include "game/Game.h"

namespace game {

class Polonnaruwas : public Behaviour {
public:
    int N = 0;  // the route number read at scene start
    ObjectRef Trigger;
    ObjectRef AM, AP, MA, MP, PM, PA;

    void Start() override;

    static void Describe(ClassInfo<Polonnaruwas>& c);
};

}  // namespace game
