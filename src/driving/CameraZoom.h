// The scroll wheel zooms the follow-camera rig: scrolling forward brings a framing follower
// closer to its target by the scroll times the sensitivity.
#pragma once

#include "game/Game.h"
#include "platform/render/FollowRig.h"

namespace game {

class CameraZoom : public Behaviour {
public:
    ObjectRef virtualCamera;               // the object carrying the rig
    Ref<engine::FollowRig> componentBase;  // its body, found on first use
    float cameraDistance = 0;              // m, the zoom step computed last
    float sensitivity = 10;                // m per unit of scroll

    void Update() override;

    static void Describe(ClassInfo<CameraZoom>& c);
};

}  // namespace game
