// Registration of the transfers at the region edges that lead on to the next region scene.
#pragma once

namespace game {

void RegisterTransferClasses();

}  // namespace game
