// The end of a road that leads back to the main menu (scene 0), with no loading picture.
#pragma once

#include "game/Game.h"

namespace game {

class MissionTrigger : public Behaviour {
public:
    void OnTriggerEnter(GameObject& other) override;

    static void Describe(ClassInfo<MissionTrigger>& c);
};

}  // namespace game
