// The base of every game behaviour: lifecycle hooks the engine calls, and timed calls.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

namespace engine {

struct ClassInfoBase;

struct ContactPoint {
    Vec3 point;
    Vec3 normal;
};

struct Collision {
    GameObject* other = nullptr;
    Vec3 relativeVelocity;
    std::vector<ContactPoint> contacts;
};

// Screen positions in pixels, origin at the bottom left, y up.
struct PointerEvent {
    Vec2 position;
    Vec2 delta;
    int pointerId = 0;
};

class Behaviour : public Component {
public:
    const char* TypeName() const override;
    const ClassInfoBase* classInfo() const { return classInfo_; }

    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnTriggerEnter(GameObject& /*other*/) {}
    virtual void OnTriggerExit(GameObject& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnPointerDown(const PointerEvent& /*e*/) {}
    virtual void OnDrag(const PointerEvent& /*e*/) {}
    virtual void OnPointerUp(const PointerEvent& /*e*/) {}

    // Runs operation `op` of this behaviour once, after `delay` seconds of game time.
    void Invoke(const std::string& op, float delay);

    bool started() const { return started_; }

private:
    friend class Engine;
    friend class SceneBuilder;
    const ClassInfoBase* classInfo_ = nullptr;
    bool started_ = false;
};

}  // namespace engine
