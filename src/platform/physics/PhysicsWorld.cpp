// Bodies, wheels and triggers on Bullet. Callers speak about the object frame (where shapes
// and wheels are placed); Bullet simulates the centre-of-mass frame, which is the object
// frame moved by the body's centre of mass (no rotation). All conversions live here.
#include "platform/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <LinearMath/btTransformUtil.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "platform/engine/Log.h"

namespace physics {

namespace {

// Scenery meets moving bodies and the triggers they carry; a trigger standing in the scenery
// sees only what moves, so road zones don't report the road. Kinematic bodies don't collide
// with scenery or each other; triggers never see other triggers.
constexpr int kDynamicGroup = btBroadphaseProxy::DefaultFilter;
constexpr int kStaticGroup = btBroadphaseProxy::StaticFilter;
constexpr int kKinematicGroup = btBroadphaseProxy::KinematicFilter;
constexpr int kTriggerGroup = btBroadphaseProxy::SensorTrigger;
constexpr int kMovingTriggerGroup = 64;
constexpr int kDynamicMask = btBroadphaseProxy::AllFilter;
constexpr int kStaticMask = kDynamicGroup | kMovingTriggerGroup;
constexpr int kKinematicMask = kDynamicGroup | kTriggerGroup | kMovingTriggerGroup;
constexpr int kTriggerMask = kDynamicGroup | kKinematicGroup;
constexpr int kMovingTriggerMask = kDynamicGroup | kKinematicGroup | kStaticGroup;

// A wheel in the air loses its spin to bearings and air with this time constant (s).
constexpr float kAirSpinDecay = 2.0f;
constexpr float kTwoPi = 2.0f * engine::kPi;

btVector3 ToBt(const Vec3& v) {
    return btVector3(v.x, v.y, v.z);
}
Vec3 FromBt(const btVector3& v) {
    return Vec3(float(v.x()), float(v.y()), float(v.z()));
}
btQuaternion ToBt(const Quat& q) {
    Quat n = q.Normalized();
    return btQuaternion(n.x, n.y, n.z, n.w);
}
Quat FromBt(const btQuaternion& q) {
    return Quat(float(q.x()), float(q.y()), float(q.z()), float(q.w()));
}

// Bullet's transform for an object frame at `pose` whose centre of mass is at `com`.
btTransform BulletFrame(const Pose& pose, const Vec3& com) {
    btTransform t(ToBt(pose.rotation), ToBt(pose.position));
    t.setOrigin(t(ToBt(com)));
    return t;
}

Pose ObjectPose(const btTransform& t, const Vec3& com) {
    return {FromBt(t(ToBt(-com))), FromBt(t.getRotation())};
}

// Closest hit on something solid: triggers and one chosen object are looked through.
struct SolidRayCallback : btCollisionWorld::ClosestRayResultCallback {
    SolidRayCallback(const btVector3& from, const btVector3& to, const btCollisionObject* ignore)
        : ClosestRayResultCallback(from, to), ignore_(ignore) {
        // The default ray-versus-convex test can be millimetres off, enough to shake a car.
        m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!ClosestRayResultCallback::needsCollision(proxy)) return false;
        auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return object != ignore_ && object->hasContactResponse();
    }
    const btCollisionObject* ignore_;
};

// Bullet's default vehicle raycaster can hit the chassis itself and stops at trigger volumes
// (a bus parked in a stop zone would lose the ground), so the wheels look through both.
class WheelRaycaster : public btVehicleRaycaster {
public:
    WheelRaycaster(const btCollisionWorld& world, const btCollisionObject& chassis)
        : world_(world), chassis_(chassis) {}
    void* castRay(const btVector3& from, const btVector3& to,
                  btVehicleRaycasterResult& result) override {
        SolidRayCallback ray(from, to, &chassis_);
        world_.rayTest(from, to, ray);
        if (!ray.hasHit()) return nullptr;
        result.m_hitPointInWorld = ray.m_hitPointWorld;
        result.m_hitNormalInWorld = ray.m_hitNormalWorld.normalized();
        result.m_distFraction = ray.m_closestHitFraction;
        return const_cast<btCollisionObject*>(ray.m_collisionObject);
    }

private:
    const btCollisionWorld& world_;
    const btCollisionObject& chassis_;
};

// Triangle data must outlive the mesh shape that points into it.
struct MeshData {
    std::vector<btScalar> vertices;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> array;
};

struct Wheel {
    WheelId id = 0;
    WheelDesc desc;
    float motor = 0, brake = 0, steer = 0;  // N m, N m, degrees
    float omega = 0;                        // rad/s, positive rolling forward
    float spin = 0;                         // rad, in [0, 2 pi)
};

struct Body {
    BodyId id = 0;
    std::int64_t user = 0;
    bool dynamic = false, kinematic = false, trigger = false;
    bool enabled = true;
    float mass = 0;  // dynamic bodies only
    Vec3 com;        // in the object frame
    int group = 0, mask = 0;

    // Declared in destruction-safe order: users after what they point to.
    std::vector<std::unique_ptr<MeshData>> meshes;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<btTransform> shapeFrames;  // each shape in the object frame
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> rigid;    // everything but triggers
    std::unique_ptr<btGhostObject> ghost;  // triggers
    std::unique_ptr<WheelRaycaster> raycaster;
    std::unique_ptr<btRaycastVehicle> vehicle;
    std::vector<Wheel> wheels;  // same order as the vehicle's wheels

    btVector3 kinematicLinear{0, 0, 0}, kinematicAngular{0, 0, 0};
    btVector3 startLinear{0, 0, 0}, startAngular{0, 0, 0};  // at the start of the step
    std::set<BodyId> inside;  // triggers: bodies overlapping after the last step

    // Walking bodies: the capsule swept through the world, standing on the object frame.
    std::unique_ptr<btCapsuleShape> walker;
    float walkerHalfHeight = 0;

    btCollisionObject* Object() const {
        return rigid ? static_cast<btCollisionObject*>(rigid.get()) : ghost.get();
    }
    btTransform ShapeOffset() const { return btTransform(btQuaternion::getIdentity(), ToBt(-com)); }
};

std::unique_ptr<btCollisionShape> MakeMesh(const ShapeDesc& desc, Body& body) {
    std::size_t triangles = desc.indices.size() / 3;
    if (triangles == 0 || desc.indices.size() % 3 != 0) {
        engine::Log::Error("physics: mesh shape needs three indices per triangle; skipped");
        return nullptr;
    }
    for (std::uint32_t index : desc.indices) {
        if (index >= desc.vertices.size()) {
            engine::Log::Error("physics: mesh index out of range; shape skipped");
            return nullptr;
        }
    }
    auto mesh = std::make_unique<MeshData>();
    mesh->vertices.reserve(desc.vertices.size() * 3);
    for (const Vec3& v : desc.vertices) {
        mesh->vertices.insert(mesh->vertices.end(), {v.x, v.y, v.z});
    }
    mesh->indices.assign(desc.indices.begin(), desc.indices.end());
    mesh->array = std::make_unique<btTriangleIndexVertexArray>(
        int(triangles), mesh->indices.data(), int(3 * sizeof(int)), int(desc.vertices.size()),
        mesh->vertices.data(), int(3 * sizeof(btScalar)));
    auto shape = std::make_unique<btBvhTriangleMeshShape>(mesh->array.get(), true);
    body.meshes.push_back(std::move(mesh));
    return shape;
}

std::unique_ptr<btCollisionShape> MakeShape(const ShapeDesc& desc, Body& body) {
    switch (desc.type) {
        case ShapeType::Box:
            return std::make_unique<btBoxShape>(ToBt(desc.size * 0.5f));
        case ShapeType::Sphere:
            return std::make_unique<btSphereShape>(desc.radius);
        case ShapeType::Capsule:
            // Bullet's height is the straight part between the caps.
            return std::make_unique<btCapsuleShape>(
                desc.radius, std::max(0.0f, desc.height - 2.0f * desc.radius));
        case ShapeType::Cylinder:
            return std::make_unique<btCylinderShape>(ToBt(desc.size * 0.5f));
        case ShapeType::Mesh:
            if (body.dynamic || body.kinematic || body.trigger) {
                // Triangle soups have no inside: they can't be weighed or tell overlaps.
                engine::Log::Error("physics: mesh shapes are for static bodies only; skipped");
                return nullptr;
            }
            return MakeMesh(desc, body);
    }
    return nullptr;
}

// A walking body keeps this gap to what it touches, so the next sweep starts clear of it.
constexpr float kSkin = 0.01f;
// Ground up to this steep (about 50 degrees) can be stood on; steeper slopes are slid down.
constexpr float kWalkableNormalY = 0.64f;

// The nearest solid thing a swept shape meets: triggers, the mover itself and surfaces it
// moves along or away from are looked through, so a body resting on the floor walks freely.
struct SolidSweepCallback : btCollisionWorld::ClosestConvexResultCallback {
    SolidSweepCallback(const btVector3& from, const btVector3& to, const btCollisionObject* self)
        : ClosestConvexResultCallback(from, to),
          self_(self),
          direction_((to - from).normalized()) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return object != self_ && object->hasContactResponse();
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                             bool normalInWorldSpace) override {
        btVector3 normal = normalInWorldSpace
                               ? result.m_hitNormalLocal
                               : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                     result.m_hitNormalLocal;
        if (normal.dot(direction_) > -1e-3f) return 1;
        return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
    }
    const btCollisionObject* self_;
    btVector3 direction_;
};

// How far a shape at a place sinks into solid things: the sum of the ways out.
struct PenetrationCallback : btCollisionWorld::ContactResultCallback {
    explicit PenetrationCallback(const btCollisionObject* self, const btCollisionObject* probe)
        : self_(self), probe_(probe) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return object != self_ && object != probe_ && object->hasContactResponse();
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        float depth = -float(point.getDistance());
        if (depth <= 1e-4f) return 0;
        // The normal on B points towards A: out for the probe when the probe is A.
        btVector3 out =
            a->getCollisionObject() == probe_ ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
        if (depth > deepest) deepest = depth;
        push += out * depth;
        return 0;
    }
    const btCollisionObject* self_;
    const btCollisionObject* probe_;
    btVector3 push{0, 0, 0};
    float deepest = 0;
};

}  // namespace

struct World::Impl {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};

    std::map<BodyId, std::unique_ptr<Body>> bodies;
    std::map<WheelId, std::pair<Body*, int>> wheels;  // owner and index in its vehicle
    BodyId nextBody = 1;
    WheelId nextWheel = 1;

    // Pairs (lower id first) counted as touching after the last step.
    std::set<std::pair<BodyId, BodyId>> touching;
    std::vector<TriggerEvent> triggerEvents;
    std::vector<CollisionEvent> collisionEvents;

    Impl() { world.setGravity(btVector3(0, -9.81f, 0)); }

    ~Impl() {
        for (auto& entry : bodies) Detach(*entry.second);
    }

    Body* Find(BodyId id) const {
        auto it = bodies.find(id);
        return it == bodies.end() ? nullptr : it->second.get();
    }

    Wheel* FindWheel(WheelId id, Body** owner = nullptr, int* index = nullptr) const {
        auto it = wheels.find(id);
        if (it == wheels.end()) return nullptr;
        if (owner) *owner = it->second.first;
        if (index) *index = it->second.second;
        return &it->second.first->wheels[it->second.second];
    }

    void Attach(Body& body) {
        if (body.rigid) {
            world.addRigidBody(body.rigid.get(), body.group, body.mask);
        } else {
            world.addCollisionObject(body.ghost.get(), body.group, body.mask);
        }
    }

    void Detach(Body& body) {
        if (!body.enabled) return;
        if (body.rigid) {
            world.removeRigidBody(body.rigid.get());
        } else {
            world.removeCollisionObject(body.ghost.get());
        }
    }

    // Contact points are stored in shape coordinates; after a shape change they are stale.
    void RefreshBroadphase(Body& body) {
        if (!body.enabled) return;
        btCollisionObject* object = body.Object();
        broadphase.getOverlappingPairCache()->cleanProxyFromPairs(object->getBroadphaseHandle(),
                                                                  &dispatcher);
        world.updateSingleAabb(object);
    }

    // Wheel contact for the body's current pose: what wheel poses and grounding report.
    void CastWheels(Body& body) {
        if (!body.vehicle || !body.enabled) return;
        for (int i = 0; i < body.vehicle->getNumWheels(); ++i) {
            body.vehicle->rayCast(body.vehicle->getWheelInfo(i));
        }
    }

    void ApplyWheelInputs(Body& body, float dt) {
        for (int i = 0; i < int(body.wheels.size()); ++i) {
            const Wheel& wheel = body.wheels[i];
            float r = wheel.desc.radius;
            // Bullet ignores the brake of a wheel that has a drive force, so the brake is
            // taken off the drive here: it holds while it is the stronger of the two.
            float brake = std::max(0.0f, wheel.brake);
            float drive = std::fabs(wheel.motor);
            float engineForce = 0, brakeImpulse = 0;
            if (drive > brake) {
                engineForce = std::copysign(drive - brake, wheel.motor) / r;  // N at the tyre
            } else {
                // Bullet's brake is the largest impulse the tyre may take in one step (N s).
                brakeImpulse = (brake - drive) / r * dt;
            }
            body.vehicle->applyEngineForce(engineForce, i);
            body.vehicle->setBrake(brakeImpulse, i);
            body.vehicle->setSteeringValue(wheel.steer * engine::kDeg2Rad, i);
        }
    }

    // Grounded wheels roll with the ground; airborne ones spin up under drive torque as a
    // solid disc, are stopped by the brake and otherwise coast down slowly.
    void UpdateWheelSpin(Body& body, float dt) {
        const btTransform& chassis = body.rigid->getCenterOfMassTransform();
        for (int i = 0; i < int(body.wheels.size()); ++i) {
            Wheel& wheel = body.wheels[i];
            const btWheelInfo& info = body.vehicle->getWheelInfo(i);
            float r = wheel.desc.radius;
            if (info.m_raycastInfo.m_isInContact) {
                const btVector3& n = info.m_raycastInfo.m_contactNormalWS;
                float steer = wheel.steer * engine::kDeg2Rad;
                btVector3 forward =
                    chassis.getBasis() * btVector3(std::sin(steer), 0, std::cos(steer));
                forward -= n * n.dot(forward);
                if (forward.length2() > 1e-8f) forward.normalize();
                // The wheel centre's ground speed: the contact point would add the body's pitch.
                btVector3 centre =
                    info.m_raycastInfo.m_hardPointWS +
                    info.m_raycastInfo.m_wheelDirectionWS * info.m_raycastInfo.m_suspensionLength;
                btVector3 rel = centre - body.rigid->getCenterOfMassPosition();
                wheel.omega = float(forward.dot(body.rigid->getVelocityInLocalPoint(rel))) / r;
            } else {
                float inertia = 0.5f * std::max(wheel.desc.mass, 0.1f) * r * r;
                wheel.omega += wheel.motor / inertia * dt;
                float stop = std::max(0.0f, wheel.brake) / inertia * dt;
                wheel.omega = std::fabs(wheel.omega) <= stop
                                  ? 0.0f
                                  : wheel.omega - std::copysign(stop, wheel.omega);
                wheel.omega *= std::exp(-dt / kAirSpinDecay);
            }
            wheel.spin = std::fmod(wheel.spin + wheel.omega * dt, kTwoPi);
            if (wheel.spin < 0) wheel.spin += kTwoPi;
        }
    }

    struct Sweep {
        bool hit = false;
        float fraction = 1;
        btVector3 normal{0, 1, 0};
        BodyId body = 0;
    };

    // The walker's capsule swept between two centre points.
    Sweep SweepWalker(const Body& walker, const btVector3& from, const btVector3& to) const {
        Sweep out;
        if ((to - from).length2() < 1e-12f) return out;
        SolidSweepCallback cb(from, to, walker.Object());
        btTransform a(btQuaternion::getIdentity(), from), b(btQuaternion::getIdentity(), to);
        world.convexSweepTest(walker.walker.get(), a, b, cb, 0);
        if (!cb.hasHit()) return out;
        out.hit = true;
        out.fraction = float(cb.m_closestHitFraction);
        out.normal = cb.m_hitNormalWorld.normalized();
        out.body = cb.m_hitCollisionObject ? cb.m_hitCollisionObject->getUserIndex() : 0;
        return out;
    }

    // Moves the centre along `move` until something is met, keeping the skin gap; returns the
    // sweep for the caller's sliding.
    Sweep MoveWalker(const Body& walker, btVector3& centre, const btVector3& move) const {
        Sweep hit = SweepWalker(walker, centre, centre + move);
        if (!hit.hit) {
            centre += move;
            return hit;
        }
        float length = float(move.length());
        float go = std::max(0.0f, hit.fraction * length - kSkin);
        centre += move * (go / length);
        return hit;
    }

    // A walker placed inside something (put at a door that a bus then parks on) is pushed
    // out the shortest way before it moves.
    void PushOut(const Body& walker, btVector3& centre) {
        btCollisionObject probe;
        probe.setCollisionShape(walker.walker.get());
        for (int i = 0; i < 4; ++i) {
            probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), centre));
            PenetrationCallback cb(walker.Object(), &probe);
            world.contactTest(&probe, cb);
            if (cb.deepest <= 1e-3f) return;
            btVector3 push = cb.push;
            float len = float(push.length());
            if (len < 1e-6f) return;
            // No more than the deepest contact asks for in one go, and a little skin on top.
            centre += push * (std::min(len, cb.deepest) / len) + push.normalized() * kSkin;
        }
    }

    btVector3 StartVelocityAt(const Body& body, const btVector3& point) const {
        if (!body.rigid) return btVector3(0, 0, 0);
        btVector3 rel = point - body.rigid->getCenterOfMassPosition();
        return body.startLinear + body.startAngular.cross(rel);
    }

    void CollectEvents() {
        struct PairContacts {
            bool anyPoint = false;
            std::vector<Contact> contacts;
            btVector3 firstPoint{0, 0, 0};
        };
        std::map<std::pair<BodyId, BodyId>, PairContacts> pairs;
        std::map<BodyId, std::set<BodyId>> overlaps;

        for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
            const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
            Body* b0 = Find(manifold->getBody0()->getUserIndex());
            Body* b1 = Find(manifold->getBody1()->getUserIndex());
            if (!b0 || !b1 || b0 == b1) continue;
            if (b0->trigger || b1->trigger) {
                if (b0->trigger == b1->trigger) continue;
                for (int j = 0; j < manifold->getNumContacts(); ++j) {
                    if (manifold->getContactPoint(j).getDistance() <= 0) {
                        if (b0->trigger) {
                            overlaps[b0->id].insert(b1->id);
                        } else {
                            overlaps[b1->id].insert(b0->id);
                        }
                        break;
                    }
                }
                continue;
            }
            // Bullet's normal points from body1 towards body0; events put the lower id first.
            bool swapped = b0->id > b1->id;
            PairContacts& pair =
                pairs[swapped ? std::make_pair(b1->id, b0->id) : std::make_pair(b0->id, b1->id)];
            for (int j = 0; j < manifold->getNumContacts(); ++j) {
                const btManifoldPoint& point = manifold->getContactPoint(j);
                pair.anyPoint = true;
                if (point.getDistance() > 0) continue;
                btVector3 at = (point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f;
                btVector3 normal = swapped ? -point.m_normalWorldOnB : point.m_normalWorldOnB;
                if (pair.contacts.empty()) pair.firstPoint = at;
                pair.contacts.push_back({FromBt(at), FromBt(normal)});
            }
        }

        // A pair stays touching while Bullet keeps points for it, so resting bodies that
        // hover around zero distance don't begin again every few steps.
        std::set<std::pair<BodyId, BodyId>> nowTouching;
        for (auto& [key, pair] : pairs) {
            bool wasTouching = touching.count(key) > 0;
            if (pair.contacts.empty()) {
                if (wasTouching && pair.anyPoint) nowTouching.insert(key);
                continue;
            }
            nowTouching.insert(key);
            if (wasTouching) continue;
            // Velocities from the start of the step: the approach, before the solver stopped it.
            const Body& a = *Find(key.first);
            const Body& b = *Find(key.second);
            CollisionEvent event;
            event.a = key.first;
            event.b = key.second;
            event.relativeVelocity =
                FromBt(StartVelocityAt(a, pair.firstPoint) - StartVelocityAt(b, pair.firstPoint));
            event.contacts = std::move(pair.contacts);
            collisionEvents.push_back(std::move(event));
        }
        touching = std::move(nowTouching);

        for (auto& [id, body] : bodies) {
            if (!body->trigger) continue;
            const std::set<BodyId>& now = overlaps[id];
            for (BodyId other : body->inside) {
                if (!now.count(other)) triggerEvents.push_back({id, other, false});
            }
            for (BodyId other : now) {
                if (!body->inside.count(other)) triggerEvents.push_back({id, other, true});
            }
            body->inside = now;
        }
        std::sort(triggerEvents.begin(), triggerEvents.end(),
                  [](const TriggerEvent& l, const TriggerEvent& r) {
                      return std::make_pair(l.trigger, l.other) <
                             std::make_pair(r.trigger, r.other);
                  });
    }
};

World::World() : impl_(std::make_unique<Impl>()) {}
World::~World() = default;

void World::SetGravity(const Vec3& g) {
    impl_->world.setGravity(ToBt(g));
    for (auto& entry : impl_->bodies) {
        if (entry.second->dynamic) entry.second->rigid->activate(true);
    }
}

BodyId World::AddBody(const BodyDesc& desc) {
    auto body = std::make_unique<Body>();
    body->id = impl_->nextBody++;
    body->user = desc.user;
    body->trigger = desc.trigger;
    body->kinematic = !desc.trigger && desc.kinematic;
    body->dynamic = !desc.trigger && !desc.kinematic && desc.mass > 0;
    body->mass = body->dynamic ? desc.mass : 0;
    body->com = desc.hasCenterOfMass ? desc.centerOfMass : Vec3{};

    body->compound = std::make_unique<btCompoundShape>(true, int(desc.shapes.size()));
    for (const ShapeDesc& shapeDesc : desc.shapes) {
        std::unique_ptr<btCollisionShape> shape = MakeShape(shapeDesc, *body);
        if (!shape) continue;
        btTransform frame(ToBt(shapeDesc.rotation), ToBt(shapeDesc.center));
        body->compound->addChildShape(body->ShapeOffset() * frame, shape.get());
        body->shapeFrames.push_back(frame);
        body->shapes.push_back(std::move(shape));
    }

    btTransform start = BulletFrame(desc.pose, body->com);
    btCollisionObject* object = nullptr;
    if (body->trigger) {
        body->ghost = std::make_unique<btGhostObject>();
        body->ghost->setCollisionShape(body->compound.get());
        body->ghost->setWorldTransform(start);
        body->ghost->setCollisionFlags(body->ghost->getCollisionFlags() |
                                       btCollisionObject::CF_NO_CONTACT_RESPONSE);
        body->ghost->forceActivationState(DISABLE_DEACTIVATION);
        body->group = desc.kinematic ? kMovingTriggerGroup : kTriggerGroup;
        body->mask = desc.kinematic ? kMovingTriggerMask : kTriggerMask;
        object = body->ghost.get();
    } else {
        btVector3 inertia(0, 0, 0);
        if (body->dynamic) body->compound->calculateLocalInertia(body->mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(body->mass, nullptr, body->compound.get(),
                                                      inertia);
        info.m_startWorldTransform = start;
        info.m_friction = desc.friction;
        info.m_restitution = desc.restitution;
        info.m_linearDamping = desc.linearDamping;
        info.m_angularDamping = desc.angularDamping;
        body->rigid = std::make_unique<btRigidBody>(info);
        if (body->kinematic) {
            body->rigid->setCollisionFlags(body->rigid->getCollisionFlags() |
                                           btCollisionObject::CF_KINEMATIC_OBJECT);
            body->rigid->forceActivationState(DISABLE_DEACTIVATION);
            body->group = kKinematicGroup;
            body->mask = kKinematicMask;
        } else if (body->dynamic) {
            body->group = kDynamicGroup;
            body->mask = kDynamicMask;
        } else {
            body->group = kStaticGroup;
            body->mask = kStaticMask;
        }
        object = body->rigid.get();
    }
    object->setUserIndex(body->id);

    impl_->Attach(*body);
    BodyId id = body->id;
    impl_->bodies.emplace(id, std::move(body));
    return id;
}

void World::RemoveBody(BodyId id) {
    Body* body = impl_->Find(id);
    if (!body) return;
    impl_->Detach(*body);
    for (const Wheel& wheel : body->wheels) impl_->wheels.erase(wheel.id);
    // Nothing is reported about a body that no longer exists.
    for (auto& entry : impl_->bodies) entry.second->inside.erase(id);
    for (auto it = impl_->touching.begin(); it != impl_->touching.end();) {
        it = (it->first == id || it->second == id) ? impl_->touching.erase(it) : std::next(it);
    }
    impl_->bodies.erase(id);
}

bool World::HasBody(BodyId id) const {
    return impl_->Find(id) != nullptr;
}

std::int64_t World::User(BodyId id) const {
    Body* body = impl_->Find(id);
    return body ? body->user : 0;
}

void World::SetBodyEnabled(BodyId id, bool enabled) {
    Body* body = impl_->Find(id);
    if (!body || body->enabled == enabled) return;
    if (enabled) {
        body->enabled = true;
        impl_->Attach(*body);
        if (body->rigid) body->rigid->activate();
    } else {
        impl_->Detach(*body);
        body->enabled = false;
    }
}

Pose World::GetPose(BodyId id) const {
    Body* body = impl_->Find(id);
    if (!body) return {};
    return ObjectPose(body->Object()->getWorldTransform(), body->com);
}

void World::SetPose(BodyId id, const Pose& pose) {
    Body* body = impl_->Find(id);
    if (!body) return;
    btTransform t = BulletFrame(pose, body->com);
    if (body->rigid) {
        // Also resets the interpolation transform, so kinematic bodies don't sweep there.
        body->rigid->setCenterOfMassTransform(t);
        body->rigid->activate();
    } else {
        body->ghost->setWorldTransform(t);
        body->ghost->setInterpolationWorldTransform(t);
    }
    if (body->enabled) impl_->world.updateSingleAabb(body->Object());
    impl_->CastWheels(*body);
}

Vec3 World::GetVelocity(BodyId id) const {
    Body* body = impl_->Find(id);
    return body && body->rigid ? FromBt(body->rigid->getLinearVelocity()) : Vec3{};
}

void World::SetVelocity(BodyId id, const Vec3& v) {
    Body* body = impl_->Find(id);
    if (!body || !body->rigid || !(body->dynamic || body->kinematic)) return;
    if (body->kinematic) body->kinematicLinear = ToBt(v);
    body->rigid->setLinearVelocity(ToBt(v));
    body->rigid->activate();
}

Vec3 World::GetAngularVelocity(BodyId id) const {
    Body* body = impl_->Find(id);
    return body && body->rigid ? FromBt(body->rigid->getAngularVelocity()) : Vec3{};
}

void World::SetAngularVelocity(BodyId id, const Vec3& w) {
    Body* body = impl_->Find(id);
    if (!body || !body->rigid || !(body->dynamic || body->kinematic)) return;
    if (body->kinematic) body->kinematicAngular = ToBt(w);
    body->rigid->setAngularVelocity(ToBt(w));
    body->rigid->activate();
}

Vec3 World::GetCenterOfMass(BodyId id) const {
    Body* body = impl_->Find(id);
    return body ? body->com : Vec3{};
}

void World::SetCenterOfMass(BodyId id, const Vec3& local) {
    Body* body = impl_->Find(id);
    if (!body) return;
    Pose pose = GetPose(id);
    Vec3 shift = pose.rotation * (local - body->com);
    body->com = local;

    int count = body->compound->getNumChildShapes();
    for (int i = 0; i < count; ++i) {
        body->compound->updateChildTransform(i, body->ShapeOffset() * body->shapeFrames[i],
                                             i == count - 1);
    }
    btTransform t = BulletFrame(pose, body->com);
    if (body->rigid) {
        if (body->dynamic) {
            btVector3 inertia(0, 0, 0);
            body->compound->calculateLocalInertia(body->mass, inertia);
            body->rigid->setMassProps(body->mass, inertia);
            // The new centre moves with the old one's velocity plus the spin about it.
            btVector3 v = body->rigid->getLinearVelocity() +
                          body->rigid->getAngularVelocity().cross(ToBt(shift));
            body->rigid->setLinearVelocity(v);
        }
        body->rigid->setCenterOfMassTransform(t);  // also refreshes the world inertia
        body->rigid->activate();
    } else {
        body->ghost->setWorldTransform(t);
        body->ghost->setInterpolationWorldTransform(t);
    }
    if (body->vehicle) {
        for (int i = 0; i < int(body->wheels.size()); ++i) {
            body->vehicle->getWheelInfo(i).m_chassisConnectionPointCS =
                ToBt(body->wheels[i].desc.connection - body->com);
        }
    }
    impl_->RefreshBroadphase(*body);
    impl_->CastWheels(*body);
}

float World::GetMass(BodyId id) const {
    Body* body = impl_->Find(id);
    return body ? body->mass : 0;
}

void World::AddForce(BodyId id, const Vec3& force) {
    Body* body = impl_->Find(id);
    if (!body || !body->dynamic) return;
    body->rigid->applyCentralForce(ToBt(force));
    body->rigid->activate();
}

WheelId World::AddWheel(BodyId bodyId, const WheelDesc& desc) {
    Body* body = impl_->Find(bodyId);
    if (!body || !body->dynamic) {
        engine::Log::Error("physics: wheels need a dynamic body");
        return 0;
    }
    if (!(desc.radius > 0)) {
        engine::Log::Error("physics: wheel radius must be positive");
        return 0;
    }
    if (!body->vehicle) {
        body->raycaster = std::make_unique<WheelRaycaster>(impl_->world, *body->rigid);
        btRaycastVehicle::btVehicleTuning tuning;
        body->vehicle =
            std::make_unique<btRaycastVehicle>(tuning, body->rigid.get(), body->raycaster.get());
        body->vehicle->setCoordinateSystem(0, 1, 2);
        // A sleeping vehicle would ignore the throttle.
        body->rigid->forceActivationState(DISABLE_DEACTIVATION);
    }

    // Bullet multiplies stiffness and damping by the chassis mass (its spring force is
    // mass * (stiffness * compression - damping * velocity)), so SI values are divided by it.
    btRaycastVehicle::btVehicleTuning tuning;
    tuning.m_suspensionStiffness = desc.suspensionStiffness / body->mass;
    tuning.m_suspensionCompression = desc.suspensionDamping / body->mass;
    tuning.m_suspensionDamping = desc.suspensionDamping / body->mass;
    tuning.m_maxSuspensionTravelCm = desc.maxSuspensionTravel * 100.0f;
    tuning.m_frictionSlip = desc.frictionSlip;
    tuning.m_maxSuspensionForce = std::numeric_limits<float>::max();  // heavy buses too
    // With up +Y, this axle makes Bullet's wheel forward (up x axle) point along +Z.
    btVector3 down(0, -1, 0), axle(-1, 0, 0);
    btWheelInfo& info =
        body->vehicle->addWheel(ToBt(desc.connection - body->com), down, axle,
                                desc.suspensionRestLength, desc.radius, tuning, false);
    info.m_rollInfluence = desc.rollInfluence;
    // Fields Bullet leaves unset until the wheel's first raycast.
    info.m_raycastInfo.m_suspensionLength = desc.suspensionRestLength;
    info.m_raycastInfo.m_isInContact = false;
    info.m_raycastInfo.m_groundObject = nullptr;
    info.m_raycastInfo.m_contactNormalWS = -info.m_raycastInfo.m_wheelDirectionWS;
    info.m_raycastInfo.m_contactPointWS = info.m_raycastInfo.m_hardPointWS;
    info.m_suspensionRelativeVelocity = 0;
    info.m_clippedInvContactDotSuspension = 1;
    info.m_wheelsSuspensionForce = 0;
    info.m_skidInfo = 1;

    Wheel wheel;
    wheel.id = impl_->nextWheel++;
    wheel.desc = desc;
    body->wheels.push_back(wheel);
    impl_->wheels[wheel.id] = {body, int(body->wheels.size()) - 1};
    impl_->CastWheels(*body);
    return wheel.id;
}

void World::SetMotorTorque(WheelId id, float newtonMetres) {
    if (Wheel* wheel = impl_->FindWheel(id)) wheel->motor = newtonMetres;
}

void World::SetBrakeTorque(WheelId id, float newtonMetres) {
    if (Wheel* wheel = impl_->FindWheel(id)) wheel->brake = newtonMetres;
}

void World::SetSteerAngle(WheelId id, float degrees) {
    if (Wheel* wheel = impl_->FindWheel(id)) wheel->steer = degrees;
}

float World::GetMotorTorque(WheelId id) const {
    Wheel* wheel = impl_->FindWheel(id);
    return wheel ? wheel->motor : 0;
}

float World::GetBrakeTorque(WheelId id) const {
    Wheel* wheel = impl_->FindWheel(id);
    return wheel ? wheel->brake : 0;
}

float World::GetSteerAngle(WheelId id) const {
    Wheel* wheel = impl_->FindWheel(id);
    return wheel ? wheel->steer : 0;
}

float World::GetRpm(WheelId id) const {
    Wheel* wheel = impl_->FindWheel(id);
    return wheel ? wheel->omega * 60.0f / kTwoPi : 0;
}

bool World::IsGrounded(WheelId id) const {
    Body* body = nullptr;
    int index = 0;
    if (!impl_->FindWheel(id, &body, &index)) return false;
    return body->vehicle->getWheelInfo(index).m_raycastInfo.m_isInContact;
}

Pose World::GetWheelPose(WheelId id) const {
    Body* body = nullptr;
    int index = 0;
    Wheel* wheel = impl_->FindWheel(id, &body, &index);
    if (!wheel) return {};
    const btWheelInfo& info = body->vehicle->getWheelInfo(index);
    const btTransform& chassis = body->rigid->getCenterOfMassTransform();
    btVector3 hardPoint = chassis(info.m_chassisConnectionPointCS);
    btVector3 down = chassis.getBasis() * info.m_wheelDirectionCS;
    Pose pose;
    pose.position = FromBt(hardPoint + down * info.m_raycastInfo.m_suspensionLength);
    pose.rotation = FromBt(chassis.getRotation()) * Quat::AxisAngle(Vec3::Up(), wheel->steer) *
                    Quat::AxisAngle(Vec3::Right(), wheel->spin * engine::kRad2Deg);
    return pose;
}

void World::Step(float dt) {
    impl_->triggerEvents.clear();
    impl_->collisionEvents.clear();
    if (!(dt > 0)) return;

    for (auto& entry : impl_->bodies) {
        Body& body = *entry.second;
        if (!body.rigid || !body.enabled) continue;
        if (body.kinematic) {
            // Moving the transform lets Bullet derive the velocity, so pushes feel right.
            if (!body.kinematicLinear.isZero() || !body.kinematicAngular.isZero()) {
                btTransform next;
                btTransformUtil::integrateTransform(body.rigid->getWorldTransform(),
                                                    body.kinematicLinear, body.kinematicAngular, dt,
                                                    next);
                body.rigid->setWorldTransform(next);
            }
            body.startLinear = body.kinematicLinear;
            body.startAngular = body.kinematicAngular;
            continue;
        }
        if (body.vehicle) {
            // Run here, not as a world action (Bullet runs those after integrating), so the
            // suspension and tyre impulses are part of the velocity this step integrates and
            // GetVelocity reports the motion rather than the next step's correction.
            impl_->ApplyWheelInputs(body, dt);
            body.vehicle->updateVehicle(dt);
        }
        body.startLinear = body.rigid->getLinearVelocity();
        body.startAngular = body.rigid->getAngularVelocity();
    }

    // One fixed step and no substeps, so the same inputs give the same results.
    impl_->world.stepSimulation(dt, 0, dt);

    for (auto& entry : impl_->bodies) {
        Body& body = *entry.second;
        if (!body.vehicle || !body.enabled) continue;
        impl_->CastWheels(body);
        impl_->UpdateWheelSpin(body, dt);
    }
    impl_->CollectEvents();
}

const std::vector<TriggerEvent>& World::TriggerEvents() const {
    return impl_->triggerEvents;
}

const std::vector<CollisionEvent>& World::CollisionEvents() const {
    return impl_->collisionEvents;
}

BodyId World::AddCharacter(float radius, float height, const Pose& pose, std::int64_t user) {
    BodyDesc desc;
    ShapeDesc capsule;
    capsule.type = ShapeType::Capsule;
    capsule.radius = radius;
    capsule.height = height;
    capsule.center = {0, height / 2, 0};
    desc.shapes.push_back(capsule);
    desc.pose = {pose.position, Quat()};
    desc.kinematic = true;
    desc.friction = 0;
    desc.user = user;
    BodyId id = AddBody(desc);
    Body& body = *impl_->Find(id);
    body.walker = std::make_unique<btCapsuleShape>(radius, std::max(0.0f, height - 2 * radius));
    body.walkerHalfHeight = height / 2;
    return id;
}

void World::MoveCharacter(BodyId id, CharacterStep& step, float stepHeight, float gravity,
                          float dt) {
    Body* body = impl_->Find(id);
    if (!body || !body->walker || !body->enabled || !(dt > 0)) return;
    const btVector3 up(0, 1, 0);
    btVector3 centre = ToBt(step.feet) + up * body->walkerHalfHeight;
    impl_->PushOut(*body, centre);

    bool wasGrounded = step.grounded;
    if (wasGrounded)
        step.verticalSpeed = 0;
    else
        step.verticalSpeed -= gravity * dt;

    // Up by the step height first, so that the move across clears a low step...
    float lifted = 0;
    if (wasGrounded && stepHeight > 0) {
        btVector3 before = centre;
        impl_->MoveWalker(*body, centre, up * stepHeight);
        lifted = float((centre - before).y());
    }

    // ...then across, sliding along what is in the way...
    btVector3 wanted(step.walk.x, 0, step.walk.z);
    btVector3 remaining = wanted;
    for (int i = 0; i < 4 && remaining.length2() > 1e-12f; ++i) {
        btVector3 before = centre;
        Impl::Sweep hit = impl_->MoveWalker(*body, centre, remaining);
        if (!hit.hit) break;
        btVector3 wall(hit.normal.x(), 0, hit.normal.z());
        if (wall.length2() < 1e-8f) break;
        wall.normalize();
        btVector3 left = remaining - (centre - before);
        left.setY(0);
        remaining = left - wall * left.dot(wall);
        // Into a corner: stop rather than shuffle back and forth.
        if (remaining.dot(wanted) <= 0) break;
    }

    // ...then down again: back to the ground (following it down a step), or falling.
    float rise = std::max(0.0f, step.verticalSpeed * dt);
    float fall = std::max(0.0f, -step.verticalSpeed * dt);
    if (rise > 0) impl_->MoveWalker(*body, centre, up * rise);
    float snap = wasGrounded ? stepHeight : 0;
    float down = lifted + snap + fall;
    step.grounded = false;
    step.ground = 0;
    if (down > 0) {
        Impl::Sweep hit = impl_->SweepWalker(*body, centre, centre - up * down);
        if (!hit.hit) {
            centre -= up * (lifted + fall);
        } else {
            float go = std::max(0.0f, hit.fraction * down - kSkin);
            centre -= up * go;
            if (hit.normal.y() >= kWalkableNormalY || wasGrounded) {
                // Steep ground still holds a walker that was standing (the rim of a step it
                // is climbing or leaving); one that falls onto it slides off.
                step.grounded = true;
                step.ground = hit.body;
                step.verticalSpeed = 0;
            } else {
                btVector3 slide = -up * (down - go);
                slide -= hit.normal * slide.dot(hit.normal);
                impl_->MoveWalker(*body, centre, slide);
            }
        }
    }

    step.feet = FromBt(centre - up * body->walkerHalfHeight);
    SetPose(id, {step.feet, Quat()});
}

RayHit World::Raycast(const Vec3& from, const Vec3& to, BodyId ignore) const {
    RayHit hit;
    btVector3 a = ToBt(from), b = ToBt(to);
    if ((b - a).length2() <= 0) return hit;
    Body* ignored = impl_->Find(ignore);
    SolidRayCallback ray(a, b, ignored ? ignored->Object() : nullptr);
    impl_->world.rayTest(a, b, ray);
    if (!ray.hasHit()) return hit;
    hit.hit = true;
    hit.body = ray.m_collisionObject->getUserIndex();
    hit.point = FromBt(ray.m_hitPointWorld);
    hit.normal = FromBt(ray.m_hitNormalWorld.normalized());
    hit.distance = float(ray.m_closestHitFraction * (b - a).length());
    return hit;
}

}  // namespace physics
