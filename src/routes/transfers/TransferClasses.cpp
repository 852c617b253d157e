#include "routes/transfers/TransferClasses.h"

namespace game {

void RegisterTransferClasses() {}

}  // namespace game
