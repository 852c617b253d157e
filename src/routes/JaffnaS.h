// The Jaffna region of the eleven-town trips: at start, shows the one piece for the way the chosen
// route passes Jaffna (hiding the other), and the end point when the trip ends here.
#pragma once

#include "game/Game.h"

namespace game {

class JaffnaS : public Behaviour {
public:
    int N = 0;  // the route number read at scene start
    ObjectRef JK, KJ;
    ObjectRef Trigger;

    void Start() override;

    static void Describe(ClassInfo<JaffnaS>& c);
};

}  // namespace game
