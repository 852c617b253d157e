// Rigid bodies, raycast wheels, trigger volumes and contacts on Bullet. Knows nothing of scene
// objects: the engine maps its components onto bodies by id. Units: metres, kilograms,
// seconds, newton metres; angles in degrees. Axes: X right, Y up, Z forward.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Math.h"

namespace physics {

using engine::Quat;
using engine::Vec3;

using BodyId = int;   // 0 is never a valid id
using WheelId = int;  // 0 is never a valid id

struct Pose {
    Vec3 position;
    Quat rotation;
};

enum class ShapeType { Box, Sphere, Capsule, Cylinder, Mesh };

struct ShapeDesc {
    ShapeType type = ShapeType::Box;
    Vec3 center;                 // offset in the body's frame
    Quat rotation;               // in the body's frame
    Vec3 size{1, 1, 1};          // box: full extents; cylinder: diameter x, height y, diameter z
    float radius = 0.5f;         // sphere, capsule
    float height = 2.0f;         // capsule: total height along Y, caps included
    std::vector<Vec3> vertices;  // mesh (static bodies only): triangle soup
    std::vector<std::uint32_t> indices;  // three per triangle
};

struct BodyDesc {
    std::vector<ShapeDesc> shapes;
    Pose pose;
    float mass = 0;  // 0 makes a static body
    bool kinematic = false;
    bool trigger = false;  // reports overlaps, never pushes
    bool hasCenterOfMass = false;
    Vec3 centerOfMass;  // in the body's frame, when hasCenterOfMass
    float friction = 0.8f;
    float restitution = 0.0f;
    float linearDamping = 0.0f;
    float angularDamping = 0.05f;
    std::int64_t user = 0;  // the caller's handle, returned in events
};

struct WheelDesc {
    Vec3 connection;  // in the body's frame, where the suspension is attached
    float radius = 0.5f;
    float mass = 20.0f;                   // for rpm under torque with no ground contact
    float suspensionRestLength = 0.3f;    // m
    float suspensionStiffness = 35000.f;  // N/m
    float suspensionDamping = 4500.f;     // N s/m
    float maxSuspensionTravel = 0.3f;     // m
    float frictionSlip = 1.5f;            // tyre grip, multiple of the load
    float rollInfluence = 0.1f;
};

struct Contact {
    Vec3 point;
    Vec3 normal;  // pointing from the other body towards this one
};

struct TriggerEvent {
    BodyId trigger = 0;
    BodyId other = 0;
    bool enter = true;  // false: the other body left the volume
};

struct CollisionEvent {
    BodyId a = 0, b = 0;
    Vec3 relativeVelocity;          // velocity of a relative to b at the first contact
    std::vector<Contact> contacts;  // normals pointing from b towards a
};

struct RayHit {
    bool hit = false;
    BodyId body = 0;
    Vec3 point, normal;
    float distance = 0;
};

// One physics step of a walking body (see World::MoveCharacter).
struct CharacterStep {
    Vec3 feet;                // in: where it stands; out: where it ends up
    Vec3 walk;                // the horizontal move wanted this step, m
    float verticalSpeed = 0;  // in and out, m/s, up positive
    bool grounded = false;    // in: stood on something last step; out: stands now
    BodyId ground = 0;        // out: what it stands on (0 for nothing)
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    void SetGravity(const Vec3& g);

    BodyId AddBody(const BodyDesc& desc);
    void RemoveBody(BodyId id);  // also removes its wheels
    bool HasBody(BodyId id) const;
    std::int64_t User(BodyId id) const;
    // Leaves the simulation while disabled (a hidden object); keeps its state.
    void SetBodyEnabled(BodyId id, bool enabled);

    Pose GetPose(BodyId id) const;
    void SetPose(BodyId id, const Pose& pose);  // teleport
    Vec3 GetVelocity(BodyId id) const;          // of the centre of mass
    void SetVelocity(BodyId id, const Vec3& v);
    Vec3 GetAngularVelocity(BodyId id) const;  // rad/s
    void SetAngularVelocity(BodyId id, const Vec3& w);
    Vec3 GetCenterOfMass(BodyId id) const;  // in the body's frame
    void SetCenterOfMass(BodyId id, const Vec3& local);
    float GetMass(BodyId id) const;
    void AddForce(BodyId id, const Vec3& force);  // at the centre of mass, for the next step

    WheelId AddWheel(BodyId body, const WheelDesc& desc);  // 0 unless the body is dynamic
    void SetMotorTorque(WheelId id, float newtonMetres);   // positive drives towards +Z
    void SetBrakeTorque(WheelId id, float newtonMetres);
    void SetSteerAngle(WheelId id, float degrees);  // positive turns towards +X
    float GetMotorTorque(WheelId id) const;
    float GetBrakeTorque(WheelId id) const;
    float GetSteerAngle(WheelId id) const;
    float GetRpm(WheelId id) const;  // rolling with the ground; in the air, driven and braked
    bool IsGrounded(WheelId id) const;
    Pose GetWheelPose(WheelId id) const;  // world pose of the wheel centre, spin included

    // Exactly one step of dt seconds. Events of the step are collected during it and read
    // afterwards; they are cleared when the next step begins.
    void Step(float dt);
    const std::vector<TriggerEvent>& TriggerEvents() const;
    const std::vector<CollisionEvent>& CollisionEvents() const;

    RayHit Raycast(const Vec3& from, const Vec3& to, BodyId ignore = 0) const;

    // A walking body: an upright capsule standing on the pose's position. It is kinematic, so
    // moving bodies bump into it, trigger volumes see it and it pushes nothing; it moves only
    // by MoveCharacter (or SetPose, a teleport).
    BodyId AddCharacter(float radius, float height, const Pose& pose, std::int64_t user = 0);
    // Moves a walking body by swept tests against everything solid: it climbs up to
    // stepHeight, slides along walls, falls under gravity and lands on what it meets.
    void MoveCharacter(BodyId id, CharacterStep& step, float stepHeight, float gravity, float dt);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace physics
