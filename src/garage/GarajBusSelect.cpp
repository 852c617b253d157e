/*
 * Sets the shared bus choice to 1, the value Modificatin::Start takes as bus one.
 */
#include "garage/GarajBusSelect.h"

#include "game/GarageScriptState.h"

namespace game {

void GarajBusSelect::Describe(ClassInfo<GarajBusSelect>&) {}

void GarajBusSelect::Start() {
    GarageScriptState::BusMod = 1;
}

}  // namespace game
