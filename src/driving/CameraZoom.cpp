#include "driving/CameraZoom.h"

namespace game {

void CameraZoom::Describe(ClassInfo<CameraZoom>& c) {
    c.Field("virtualCamera", &CameraZoom::virtualCamera)
        .Field("componentBase", &CameraZoom::componentBase)
        .Field("cameraDistance", &CameraZoom::cameraDistance)
        .Field("sensitivity", &CameraZoom::sensitivity);
}

void CameraZoom::Update() {
    if (!componentBase) componentBase = virtualCamera->GetComponent<engine::FollowRig>();
    float scroll = engine::Input::GetAxis("Mouse ScrollWheel");
    if (scroll == 0) return;
    cameraDistance = scroll * sensitivity;
    // Only a framing follower keeps a distance to change; the rig itself keeps its minimum.
    if (componentBase && componentBase->body == engine::FollowRig::Body::Framing)
        componentBase->cameraDistance -= cameraDistance;
}

}  // namespace game
