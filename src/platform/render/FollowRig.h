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

    // One frame of dt seconds; the engine calls it after every behaviour's LateUpdate. A rig
    // that did not run last frame (just shown, or the scene's first frame) snaps into place.
    void Step(float dt, long long frame);

private:
    bool haveOffset_ = false;
    Vec3 offset_;  // fixed body: the rig's place in the target's frame, taken once
    long long lastFrame_ = -2;
};

}  // namespace engine
