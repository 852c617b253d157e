// A panel shown on every scene start until the player has dismissed it once; the store
// remembers that across restarts.
#pragma once

#include "game/Game.h"

namespace game {

class OpenPanelSet : public Behaviour {
public:
    ObjectRef OpenPanel;
    int FirstOpen = 0;  // the stored flag read last

    void Start() override;
    void PanelBtn();

    static void Describe(ClassInfo<OpenPanelSet>& c);
};

}  // namespace game
