#include "passengers/PassengerClasses.h"

namespace game {

void RegisterPassengerClasses() {}

}  // namespace game
