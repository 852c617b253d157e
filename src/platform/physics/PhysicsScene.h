// Maps a scene's physics components onto a Bullet world: a body for every rigid body (with the
// colliders and wheels below it), a static body or trigger volume for every other collider.
// Keeps objects and bodies in step around each fixed step and hands events to the engine.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/physics/Body.h"
#include "platform/physics/CharacterController.h"

namespace physics {
class World;
}

namespace engine {

class PhysicsScene : public PhysicsSystem, public BodyLink {
public:
    PhysicsScene();
    ~PhysicsScene() override;

    void SceneLoaded(Scene& scene) override;
    void SceneUnloading(Scene& scene) override;
    void Step(float dt) override;
    void BeforeSteps(float dt) override;

    Vec3 Velocity(const RigidBody& rb) override;
    void SetVelocity(RigidBody& rb, const Vec3& v) override;
    Vec3 AngularVelocity(const RigidBody& rb) override;
    void SetAngularVelocity(RigidBody& rb, const Vec3& w) override;
    void SetCenterOfMass(RigidBody& rb, const Vec3& local) override;
    void AddForce(RigidBody& rb, const Vec3& f) override;

    physics::World* world() const { return world_.get(); }

private:
    struct BodyEntry {
        GameObject* object = nullptr;
        RigidBody* rigid = nullptr;    // null for a static body or trigger volume
        Collider* collider = nullptr;  // the collider of a static body or trigger volume
        bool follows = false;          // moved by its object, not by the simulation
        bool enabled = true;
        Vec3 lastPosition;
        Quat lastRotation;
        // Walking bodies: what they stand on and where, to be carried when it moves.
        CharacterController* walker = nullptr;
        bool grounded = false;
        float verticalSpeed = 0;
        int ground = 0;
        Vec3 onGround;  // the feet in the ground's frame
        Quat groundRotation;
    };
    void AddRigid(GameObject& o, RigidBody& rb);
    void AddStandalone(GameObject& o, Collider& c, bool follows);
    void AddWalker(GameObject& o, CharacterController& w);
    void Walk(int id, BodyEntry& e, float dt);
    BodyEntry* Entry(int bodyId);

    std::unique_ptr<physics::World> world_;
    std::map<int, BodyEntry> bodies_;
    std::vector<WheelCollider*> wheels_;
};

}  // namespace engine
