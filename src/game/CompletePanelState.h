// The fare balance and the vehicle unlocks that the completion panel keeps (5 unlocked,
// anything else locked). The panel owns them; they live here so that the carousel need not
// wait for it.
#pragma once

#include "game/Game.h"

namespace game {

struct CompletePanelState {
    static inline Shared<float> Money{"CompletePanel.Money"};
    static inline Shared<int> Bunlock{"CompletePanel.Bunlock"};
    static inline Shared<int> Vunlock{"CompletePanel.Vunlock"};
};

}  // namespace game
