// Build indices of the scenes, as every edition's scene list numbers them.
#pragma once

namespace game::Scenes {

constexpr int kMainMenu = 0;
constexpr int kGarage = 1;
constexpr int kFirstRegion = 2;  // Jaffna in the fourteen-town numbering
constexpr int kLastRegion = 15;

}  // namespace game::Scenes
