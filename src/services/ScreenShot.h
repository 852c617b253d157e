// The screenshot button: the control panel goes, the watermark comes, the finished frame is
// saved as "ZELQ.png" into the gallery album "Velmora", and the panel comes back.
#pragma once

#include "game/Game.h"
#include "platform/services/Screen.h"

namespace game {

class ScreenShot : public Behaviour {
public:
    ObjectRef panel, WaterMark;

    void GetPoto();  // button

    static void Describe(ClassInfo<ScreenShot>& c);

private:
    void Capture(const engine::Picture& frame);
};

}  // namespace game
