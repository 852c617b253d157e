// A follow-camera rig: it moves its object (which carries a Camera) behind a target and turns
// it to look at a point, with some lag, after all behaviours' frame work. The framing body
// keeps the target framed at cameraDistance; the fixed body keeps the rig's offset from the
// target as placed in the scene.
#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

namespace engine {

class FollowRig : public Component {
public:
    static constexpr const char* kTypeName = "FollowRig";
    const char* TypeName() const override { return kTypeName; }

    enum class Body { Framing, Fixed };
    Body body = Body::Framing;

    GameObject* follow = nullptr;  // the target
    GameObject* lookAt = nullptr;  // looked at (the target when null)
    float cameraDistance = 12;     // m behind the target (framing body)
    float height = 4;              // m above the target (framing body)
    float damping = 0.4f;          // s to close most of the gap; 0 snaps
    float minDistance = 2;  // the rig never comes closer than this, whatever the distance says
};

}  // namespace engine
