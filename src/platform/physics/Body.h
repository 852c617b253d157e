// Engine-side physics components: rigid bodies, colliders and wheels. They hold what the game
// sets (torques, steer angle, velocity) and what the last physics step produced (rpm, poses).
// The physics scene maps them onto the simulation; without one they keep their plain values.
#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

namespace engine {

class RigidBody;
class WheelCollider;

// Implemented by the physics scene for the bodies and wheels it simulates.
class BodyLink {
public:
    virtual ~BodyLink() = default;
    virtual Vec3 Velocity(const RigidBody& rb) = 0;
    virtual void SetVelocity(RigidBody& rb, const Vec3& v) = 0;
    virtual Vec3 AngularVelocity(const RigidBody& rb) = 0;
    virtual void SetAngularVelocity(RigidBody& rb, const Vec3& w) = 0;
    virtual void SetCenterOfMass(RigidBody& rb, const Vec3& local) = 0;
    virtual void AddForce(RigidBody& rb, const Vec3& f) = 0;
};

class RigidBody : public Component {
public:
    static constexpr const char* kTypeName = "RigidBody";
    const char* TypeName() const override { return kTypeName; }

    float mass = 1;  // kg
    bool isKinematic = false;
    float drag = 0, angularDrag = 0.05f;
    bool hasCenterOfMass = false;
    Vec3 centerOfMassValue;  // in the object's frame

    Vec3 velocity() const { return link ? link->Velocity(*this) : velocity_; }
    void SetVelocity(const Vec3& v) {
        velocity_ = v;
        if (link) link->SetVelocity(*this, v);
    }
    Vec3 angularVelocity() const { return link ? link->AngularVelocity(*this) : angular_; }
    void SetAngularVelocity(const Vec3& w) {
        angular_ = w;
        if (link) link->SetAngularVelocity(*this, w);
    }
    Vec3 centerOfMass() const { return centerOfMassValue; }
    void SetCenterOfMass(const Vec3& c) {
        centerOfMassValue = c;
        hasCenterOfMass = true;
        if (link) link->SetCenterOfMass(*this, c);
    }
    void AddForce(const Vec3& f) {
        if (link) link->AddForce(*this, f);
    }
    // Speed in km/h.
    float SpeedKmh() const { return velocity().Length() * 3.6f; }

    BodyLink* link = nullptr;
    int bodyId = 0;

private:
    Vec3 velocity_, angular_;
};

class Collider : public Component {
public:
    static constexpr const char* kTypeName = "Collider";
    const char* TypeName() const override { return kTypeName; }
    enum class Shape { Box, Sphere, Capsule, Mesh };
    Shape shape = Shape::Box;
    Vec3 center;
    Vec3 size{1, 1, 1};
    float radius = 0.5f;
    float height = 2;
    bool isTrigger = false;
    int bodyId = 0;  // set for a collider that is a body of its own (static or trigger)
};

class WheelCollider : public Component {
public:
    static constexpr const char* kTypeName = "WheelCollider";
    const char* TypeName() const override { return kTypeName; }

    // Set in the data.
    float radius = 0.5f;              // m
    float mass = 20;                  // kg
    float suspensionDistance = 0.3f;  // m
    float spring = 35000;             // N/m
    float damper = 4500;              // N s/m
    float grip = 1.5f;                // friction, multiple of the load

    // Set by the game, applied at every physics step.
    float motorTorque = 0;  // N m
    float brakeTorque = 0;  // N m
    float steerAngle = 0;   // degrees, positive turns right

    // Written after each physics step.
    float rpm = 0;
    bool isGrounded = false;
    Vec3 worldPosition;
    Quat worldRotation;
    void GetWorldPose(Vec3& pos, Quat& rot) const {
        pos = worldPosition;
        rot = worldRotation;
    }

    int wheelId = 0;
};

}  // namespace engine
