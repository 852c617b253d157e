// Registration of the city tours' behaviours: the mode screen, the tour chooser and the tour
// scene's guide and triggers.
#pragma once

namespace game {

void RegisterTourClasses();

}  // namespace game
