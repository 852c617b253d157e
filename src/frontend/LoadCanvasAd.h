// Lifts a menu's loading canvas five seconds of game time after the scene starts.
#pragma once

#include "game/Game.h"

namespace game {

class LoadCanvasAd : public Behaviour {
public:
    CanvasRef Loading, Main;

    void Start() override;
    void L();  // timed

    static void Describe(ClassInfo<LoadCanvasAd>& c);
};

}  // namespace game
