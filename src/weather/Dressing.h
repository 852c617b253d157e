// What the night dressing of a scene shares: the renderer of its own object.
#pragma once

#include "game/Game.h"

namespace game {

// The behaviour's own mesh; a dressing object without one has nothing to dress.
inline engine::MeshRenderer* OwnMesh(const Behaviour& b) {
    return b.owner() ? b.owner()->GetComponent<engine::MeshRenderer>() : nullptr;
}

// An unbound material is reported once and the mesh keeps the material it has.
inline void Dress(const Behaviour& b, const MaterialRef& m) {
    engine::MeshRenderer* r = OwnMesh(b);
    if (!r) return;
    if (!m) {
        (void)m->version;  // logs the missing reference
        return;
    }
    r->SetMaterial(m.get());
}

}  // namespace game
