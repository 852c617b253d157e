#include "platform/physics/PhysicsScene.h"

#include "platform/engine/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Render.h"

namespace engine {
namespace {

physics::ShapeDesc ShapeOf(const Collider& c, const GameObject& o, const Mat4& toBody,
                           const Quat& bodyRot) {
    physics::ShapeDesc s;
    Vec3 scale = o.lossyScale();
    s.center = toBody.MultiplyPoint(o.TransformPoint(c.center));
    s.rotation = (bodyRot.Inverse() * o.rotation()).Normalized();
    switch (c.shape) {
        case Collider::Shape::Box:
            s.type = physics::ShapeType::Box;
            s.size = Scale(c.size, scale);
            break;
        case Collider::Shape::Sphere:
            s.type = physics::ShapeType::Sphere;
            s.radius = c.radius * std::max(scale.x, std::max(scale.y, scale.z));
            break;
        case Collider::Shape::Capsule:
            s.type = physics::ShapeType::Capsule;
            s.radius = c.radius * std::max(scale.x, scale.z);
            s.height = c.height * scale.y;
            break;
        case Collider::Shape::Mesh: {
            s.type = physics::ShapeType::Mesh;
            auto* r = o.GetComponent<MeshRenderer>();
            if (r && r->mesh) {
                // Vertices into the body's frame, scale included; the shape itself sits at the
                // origin.
                Mat4 m = toBody * o.LocalToWorld();
                for (const Vec3& v : r->mesh->vertices) s.vertices.push_back(m.MultiplyPoint(v));
                s.indices = r->mesh->indices;
            }
            s.center = {};
            s.rotation = {};
            break;
        }
    }
    return s;
}

// Colliders and wheels of a body: on its object and below it, down to the next rigid body.
void Gather(GameObject& o, bool root, std::vector<std::pair<GameObject*, Collider*>>& cols,
            std::vector<std::pair<GameObject*, Collider*>>& triggers,
            std::vector<WheelCollider*>& wheels) {
    if (!root && o.GetComponent<RigidBody>()) return;
    for (Collider* c : o.GetComponents<Collider>())
        (c->isTrigger ? triggers : cols).push_back({&o, c});
    for (WheelCollider* w : o.GetComponents<WheelCollider>()) wheels.push_back(w);
    for (GameObject* ch : o.children()) Gather(*ch, false, cols, triggers, wheels);
}

bool UnderRigidBody(const GameObject& o) {
    for (const GameObject* p = &o; p; p = p->parent())
        if (p->GetComponent<RigidBody>()) return true;
    return false;
}

}  // namespace

PhysicsScene::PhysicsScene() = default;
PhysicsScene::~PhysicsScene() = default;

void PhysicsScene::SceneLoaded(Scene& scene) {
    world_ = std::make_unique<physics::World>();
    bodies_.clear();
    wheels_.clear();
    for (auto& o : scene.objects) {
        if (auto* rb = o->GetComponent<RigidBody>()) AddRigid(*o, *rb);
    }
    for (auto& o : scene.objects) {
        if (UnderRigidBody(*o)) {
            // Trigger volumes carried by a vehicle follow it as volumes of their own.
            for (Collider* c : o->GetComponents<Collider>())
                if (c->isTrigger) AddStandalone(*o, *c, true);
            continue;
        }
        for (Collider* c : o->GetComponents<Collider>()) AddStandalone(*o, *c, false);
    }
}

void PhysicsScene::AddRigid(GameObject& o, RigidBody& rb) {
    std::vector<std::pair<GameObject*, Collider*>> cols, triggers;
    std::vector<WheelCollider*> wheels;
    Gather(o, true, cols, triggers, wheels);
    physics::BodyDesc d;
    Quat rot = o.rotation();
    Mat4 toBody = Mat4::TRS(o.position(), rot, {1, 1, 1}).Inverse();
    for (auto& [obj, c] : cols) d.shapes.push_back(ShapeOf(*c, *obj, toBody, rot));
    if (d.shapes.empty()) {
        // A body with nothing to touch the world still needs a shape to carry its mass.
        physics::ShapeDesc s;
        s.type = physics::ShapeType::Sphere;
        s.radius = 0.1f;
        d.shapes.push_back(s);
    }
    d.pose = {o.position(), rot};
    d.mass = rb.mass;
    d.kinematic = rb.isKinematic;
    d.hasCenterOfMass = rb.hasCenterOfMass;
    d.centerOfMass = rb.centerOfMassValue;
    d.linearDamping = std::min(rb.drag * 0.02f, 1.0f);
    d.angularDamping = std::min(rb.angularDrag * 0.02f + 0.02f, 1.0f);
    d.user = reinterpret_cast<std::int64_t>(&o);
    int id = world_->AddBody(d);
    rb.bodyId = id;
    rb.link = this;
    BodyEntry& e = bodies_[id];
    e.object = &o;
    e.rigid = &rb;
    e.follows = rb.isKinematic;
    e.lastPosition = d.pose.position;
    e.lastRotation = rot;
    for (WheelCollider* w : wheels) {
        physics::WheelDesc wd;
        wd.connection = toBody.MultiplyPoint(w->owner()->position());
        wd.radius = w->radius;
        wd.mass = w->mass;
        wd.suspensionRestLength = w->suspensionDistance;
        wd.maxSuspensionTravel = std::max(w->suspensionDistance, 0.05f);
        wd.suspensionStiffness = w->spring;
        wd.suspensionDamping = w->damper;
        wd.frictionSlip = w->grip;
        w->wheelId = world_->AddWheel(id, wd);
        w->worldPosition = w->owner()->position();
        w->worldRotation = w->owner()->rotation();
        wheels_.push_back(w);
    }
    e.enabled = true;
    if (!(o.activeInHierarchy() && rb.enabled)) {
        world_->SetBodyEnabled(id, false);
        e.enabled = false;
    }
}

void PhysicsScene::AddStandalone(GameObject& o, Collider& c, bool follows) {
    physics::BodyDesc d;
    Quat rot = o.rotation();
    Mat4 toBody = Mat4::TRS(o.position(), rot, {1, 1, 1}).Inverse();
    d.shapes.push_back(ShapeOf(c, o, toBody, rot));
    d.pose = {o.position(), rot};
    d.trigger = c.isTrigger;
    d.kinematic = follows;
    d.user = reinterpret_cast<std::int64_t>(&o);
    int id = world_->AddBody(d);
    c.bodyId = id;
    BodyEntry& e = bodies_[id];
    e.object = &o;
    e.collider = &c;
    e.follows = true;  // standalone bodies go where their object is
    e.lastPosition = d.pose.position;
    e.lastRotation = rot;
    e.enabled = true;
    if (!(o.activeInHierarchy() && c.enabled)) {
        world_->SetBodyEnabled(id, false);
        e.enabled = false;
    }
}

void PhysicsScene::SceneUnloading(Scene&) {
    for (auto& [id, e] : bodies_)
        if (e.rigid) e.rigid->link = nullptr;
    bodies_.clear();
    wheels_.clear();
    world_.reset();
}

PhysicsScene::BodyEntry* PhysicsScene::Entry(int bodyId) {
    auto it = bodies_.find(bodyId);
    return it == bodies_.end() ? nullptr : &it->second;
}

void PhysicsScene::Step(float dt) {
    if (!world_) return;
    for (auto& [id, e] : bodies_) {
        bool on =
            e.object->activeInHierarchy() && (e.rigid ? e.rigid->enabled : e.collider->enabled);
        if (on != e.enabled) {
            world_->SetBodyEnabled(id, on);
            e.enabled = on;
        }
        if (!on) continue;
        // A body whose object was moved by the game (placed at a start, or carried) goes there.
        Vec3 p = e.object->position();
        Quat q = e.object->rotation();
        if (p != e.lastPosition || q.x != e.lastRotation.x || q.y != e.lastRotation.y ||
            q.z != e.lastRotation.z || q.w != e.lastRotation.w) {
            world_->SetPose(id, {p, q});
            e.lastPosition = p;
            e.lastRotation = q;
        }
    }
    for (WheelCollider* w : wheels_) {
        world_->SetMotorTorque(w->wheelId, w->motorTorque);
        world_->SetBrakeTorque(w->wheelId, w->brakeTorque);
        world_->SetSteerAngle(w->wheelId, w->steerAngle);
    }

    world_->Step(dt);

    for (auto& [id, e] : bodies_) {
        if (!e.enabled || e.follows || !e.rigid) continue;
        physics::Pose pose = world_->GetPose(id);
        e.object->SetPosition(pose.position);
        e.object->SetRotation(pose.rotation);
        e.lastPosition = e.object->position();
        e.lastRotation = e.object->rotation();
    }
    for (WheelCollider* w : wheels_) {
        w->rpm = world_->GetRpm(w->wheelId);
        w->isGrounded = world_->IsGrounded(w->wheelId);
        physics::Pose pose = world_->GetWheelPose(w->wheelId);
        w->worldPosition = pose.position;
        w->worldRotation = pose.rotation;
    }

    Engine& engine = Engine::Get();
    // Copies: a handler may hide objects, and a later step clears the lists.
    auto triggers = world_->TriggerEvents();
    auto collisions = world_->CollisionEvents();
    for (auto& t : triggers) {
        BodyEntry* vol = Entry(t.trigger);
        BodyEntry* other = Entry(t.other);
        if (vol && other) engine.DeliverTrigger(*vol->object, *other->object, t.enter);
    }
    for (auto& c : collisions) {
        BodyEntry* a = Entry(c.a);
        BodyEntry* b = Entry(c.b);
        if (!a || !b) continue;
        Collision ca;
        ca.other = b->object;
        ca.relativeVelocity = c.relativeVelocity;
        for (auto& p : c.contacts) ca.contacts.push_back({p.point, p.normal});
        engine.DeliverCollision(*a->object, ca);
        Collision cb;
        cb.other = a->object;
        cb.relativeVelocity = -c.relativeVelocity;
        for (auto& p : c.contacts) cb.contacts.push_back({p.point, -p.normal});
        engine.DeliverCollision(*b->object, cb);
    }
}

Vec3 PhysicsScene::Velocity(const RigidBody& rb) {
    return world_ ? world_->GetVelocity(rb.bodyId) : Vec3{};
}
void PhysicsScene::SetVelocity(RigidBody& rb, const Vec3& v) {
    if (world_) world_->SetVelocity(rb.bodyId, v);
}
Vec3 PhysicsScene::AngularVelocity(const RigidBody& rb) {
    return world_ ? world_->GetAngularVelocity(rb.bodyId) : Vec3{};
}
void PhysicsScene::SetAngularVelocity(RigidBody& rb, const Vec3& w) {
    if (world_) world_->SetAngularVelocity(rb.bodyId, w);
}
void PhysicsScene::SetCenterOfMass(RigidBody& rb, const Vec3& local) {
    if (world_) world_->SetCenterOfMass(rb.bodyId, local);
}
void PhysicsScene::AddForce(RigidBody& rb, const Vec3& f) {
    if (world_) world_->AddForce(rb.bodyId, f);
}

}  // namespace engine
