#include "passengers/PassengerClasses.h"

namespace game {

void RegisterEarningsClasses() {}

}  // namespace game
