// The city tour being driven: 0 none, 1 to 3 a tour. The tour chooser writes it; the tour
// scene's guide and the tour reward read it.
#pragma once

#include "game/Game.h"

namespace game {

struct TourSelectState {
    static inline Shared<int> Tour{"TourSelect.Tour"};
};

}  // namespace game
