// Registration of garage menus, liveries and customisers, one function per group of behaviours.
#pragma once

namespace game {

void RegisterGarageClasses();
void RegisterLiveryClasses();
void RegisterCustomiserClasses();

}  // namespace game
