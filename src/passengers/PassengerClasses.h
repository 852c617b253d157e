// Registration of the passenger stops, the completion panel and the balances.
#pragma once

namespace game {

void RegisterPassengerClasses();
void RegisterEarningsClasses();

}  // namespace game
