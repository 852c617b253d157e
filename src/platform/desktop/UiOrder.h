// The order the on-screen controls are drawn in, and which control a pointer lands on.
// Shared by the painter and the pointer routing, so what is seen on top is what is hit.
#pragma once

#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Scene.h"

namespace engine::desktop {

// The objects of every enabled canvas on an object active in the hierarchy, in drawing order:
// canvases by sortingOrder (scene order among equals), each depth first from its root, hidden
// objects left out. A canvas nested in another is drawn in its own turn.
std::vector<GameObject*> DrawOrder(const Scene& scene);

// The control an object belongs to: itself or its nearest ancestor below the canvas root that
// carries a Button, a Toggle or a Behaviour; null if none.
GameObject* ControlOf(GameObject& o);

// What a pointer at `p` (pixels, origin bottom left) acts on: the control of the topmost
// object under it. An image that belongs to no control blocks what lies beneath; so does a
// control that cannot be used. Null when nothing usable is hit.
GameObject* PointerTarget(const std::vector<GameObject*>& drawOrder, Vec2 p, float screenW,
                          float screenH);

}  // namespace engine::desktop
