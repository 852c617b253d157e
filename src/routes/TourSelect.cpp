/*
 * Each op writes its tour's number, 1 to 3, into the value shared through TourSelectState.
 */
#include "routes/TourSelect.h"

namespace game {

void TourSelect::Describe(ClassInfo<TourSelect>& c) {
    c.Op("Colombo_LotusTower", &TourSelect::Colombo_LotusTower)
        .Op("Colombo_Planetarium", &TourSelect::Colombo_Planetarium)
        .Op("Colombo_Stadium", &TourSelect::Colombo_Stadium);
}

void TourSelect::Start() {
    // Tour is shared state, so a choice from an earlier visit is cleared here.
    Tour = 0;
}

void TourSelect::Colombo_LotusTower() {
    Tour = 1;
}

void TourSelect::Colombo_Planetarium() {
    Tour = 2;
}

void TourSelect::Colombo_Stadium() {
    Tour = 3;
}

}  // namespace game
