// The tour chooser: holds the city tour that the tour scene shows and the reward pays for.
// It starts with no tour, so a tour is chosen in its own scene after it has started.
#pragma once

#include "game/Game.h"
#include "game/TourSelectState.h"

namespace game {

class TourSelect : public Behaviour {
public:
    static inline Shared<int>& Tour = TourSelectState::Tour;

    void Start() override;
    void Colombo_LotusTower();
    void Colombo_Planetarium();
    void Colombo_Stadium();

    static void Describe(ClassInfo<TourSelect>& c);
};

}  // namespace game
