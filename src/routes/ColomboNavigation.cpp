/*
 * Shows one Colombo sight and its trigger for the chosen tour. Start copies the tour number from
 * TourSelectState, checks it against the table of sights and follows that row's member pointers
 * into this object. Describe exposes the same fields and the tour number by name.
 */
#include "routes/ColomboNavigation.h"

#include "game/TourSelectState.h"

namespace game {
namespace {

using Member = ObjectRef ColomboNavigation::*;

// The destination and its trigger of each tour, tour 1 first.
struct Sight {
    Member destination, trigger;
};
// Row order is the tour number: tour 2 reads kSights[1], the planetarium with TriggerTwo. kTours
// is taken from the table, so a new row widens the accepted range by itself.
const Sight kSights[] = {
    {&ColomboNavigation::Colombo_LotusTower, &ColomboNavigation::TriggerOne},
    {&ColomboNavigation::Colombo_Planetarium, &ColomboNavigation::TriggerTwo},
    {&ColomboNavigation::Colombo_Stadium, &ColomboNavigation::TriggerThree},
};
constexpr int kTours = sizeof kSights / sizeof kSights[0];

}  // namespace

void ColomboNavigation::Describe(ClassInfo<ColomboNavigation>& c) {
    c.Field("Colombo_LotusTower", &ColomboNavigation::Colombo_LotusTower)
        .Field("TriggerOne", &ColomboNavigation::TriggerOne)
        .Field("Colombo_Planetarium", &ColomboNavigation::Colombo_Planetarium)
        .Field("TriggerTwo", &ColomboNavigation::TriggerTwo)
        .Field("Colombo_Stadium", &ColomboNavigation::Colombo_Stadium)
        .Field("TriggerThree", &ColomboNavigation::TriggerThree)
        .Field("tour", &ColomboNavigation::tour);
}

void ColomboNavigation::Start() {
    // The copy is made before the range check, so the field holds the chosen value even when
    // nothing is shown.
    tour = TourSelectState::Tour;
    if (tour < 1 || tour > kTours) return;  // no tour: the scene keeps everything hidden
    const Sight& sight = kSights[tour - 1];
    (this->*sight.destination)->SetActive(true);
    (this->*sight.trigger)->SetActive(true);
}

}  // namespace game
