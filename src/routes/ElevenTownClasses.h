// The eleven-town chooser, its region behaviours and the navigation marker of those regions.
#pragma once

namespace game {

void RegisterElevenTownClasses();

}  // namespace game
