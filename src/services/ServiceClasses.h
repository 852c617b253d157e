// The platform services' behaviours: adverts with the consent step, screenshots, the wiper
// mirror and the outside links.
#pragma once

namespace game {

void RegisterServiceClasses();

}  // namespace game
