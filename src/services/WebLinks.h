// The menu's further outside pages (one more livery, the maker's profile and channel) and the
// quit button.
#pragma once

#include "game/Game.h"

namespace game {

class WebLinks : public Behaviour {
public:
    void BusLivey();
    void Fb();
    void YT();
    void Exit();  // quits at once

    static void Describe(ClassInfo<WebLinks>& c);
};

}  // namespace game
