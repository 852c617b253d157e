// The front end's behaviours beside the main menu: the further settings menus, the quality
// appliers, pause, the loading timers, the first-run panel and the edition switch.
#pragma once

namespace game {

void RegisterFrontendClasses();

}  // namespace game
