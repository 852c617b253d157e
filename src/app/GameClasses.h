#pragma once

namespace app {
// Registers every behaviour class of the game with the engine's class registry.
void RegisterGameClasses();
}  // namespace app
