#include "platform/render/FollowRig.h"

#include <cmath>

namespace engine {

void FollowRig::Step(float dt, long long frame) {
    bool snap = lastFrame_ != frame - 1 || damping <= 0;
    lastFrame_ = frame;
    if (!follow) return;
    GameObject& self = gameObject();
    Vec3 target = follow->position();
    Quat targetRot = follow->rotation();
    if (!haveOffset_) {
        offset_ = targetRot.Inverse() * (self.position() - target);
        haveOffset_ = true;
    }

    Vec3 wanted;
    if (body == Body::Fixed) {
        wanted = target + targetRot * offset_;
    } else {
        // Behind the target along its heading, whatever its pitch and roll do.
        Vec3 back = -follow->forward();
        back.y = 0;
        if (back.Length() < 1e-4f) back = -Vec3::Forward();
        wanted = target + back.Normalized() * cameraDistance + Vec3::Up() * height;
    }

    Vec3 pos = wanted;
    if (!snap) {
        // Exponential approach: after `damping` seconds about two thirds of the gap is closed,
        // the same at any frame rate.
        float k = 1 - std::exp(-dt / damping);
        pos = self.position() + (wanted - self.position()) * k;
    }
    Vec3 away = pos - target;
    float d = away.Length();
    if (d < minDistance) {
        Vec3 dir = d > 1e-4f ? away * (1 / d) : (wanted - target).Normalized();
        if (dir.Length() < 1e-4f) dir = Vec3::Up();
        pos = target + dir * minDistance;
    }
    self.SetPosition(pos);
    self.LookAt(lookAt ? lookAt->position() : target);
}

}  // namespace engine
