// What the drag-to-turn camera rigs share: a drag over the rig turns it about the world's
// vertical by the pointer's horizontal movement.
#pragma once

#include "game/Game.h"

namespace game {

// A pixel of drag counts as much pointer movement as the desktop's "Mouse X" axis gives it.
constexpr float kDragPerPixel = 0.1f;

// The drag's own movement, so several drag events in one frame add up to the real movement of
// the pointer.
inline void TurnByDrag(GameObject& rig, const engine::PointerEvent& e, float rotSpeed) {
    float movement = e.delta.x * kDragPerPixel;
    rig.Rotate(Vec3::Up(), -(movement * rotSpeed * engine::TheEngine().deltaTime()),
               engine::Space::World);
}

}  // namespace game
