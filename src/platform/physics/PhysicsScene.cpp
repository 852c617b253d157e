/*
 * Builds a physics world from a loaded scene's components and then, at each step, carries state
 * both ways between game objects and bodies. SceneLoaded fills a table keyed by body id, and the
 * other methods work from its entries and their record of the last pose seen. A step first pushes
 * visibility, moved objects and wheel inputs into the world, advances it, copies simulated poses
 * back, moves the walkers over the result, and last delivers events. That order matters: walkers
 * need the new pose of the ground they ride on, and event handlers should see the scene already
 * settled.
 */
#include "platform/physics/PhysicsScene.h"

#include <cmath>

#include "platform/engine/Log.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Render.h"
#include "platform/ui/Joystick.h"

namespace engine {
namespace {

// Describes one collider in the frame of the body that carries it. That frame has no scale, so the
// object's scale is built into the centre and sizes here. For example, a collider centred on an
// unrotated child at x = 12, under an unrotated body at x = 10, gets its centre at x = 2.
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
            // A sphere can't be stretched, so the largest axis wins: radius 0.5 under scale (1, 2,
            // 3) becomes 1.5.
            s.radius = c.radius * std::max(scale.x, std::max(scale.y, scale.z));
            break;
        case Collider::Shape::Capsule:
            s.type = physics::ShapeType::Capsule;
            s.radius = c.radius * std::max(scale.x, scale.z);
            // This is the whole height with both caps; the world takes the caps off itself. Height
            // 2 at vertical scale 1.5 gives 3, and with radius 0.5 the straight part is 2.
            s.height = c.height * scale.y;
            break;
        case Collider::Shape::Mesh: {
            s.type = physics::ShapeType::Mesh;
            auto* r = o.GetComponent<MeshRenderer>();
            // Without a renderer or mesh the lists stay empty, and the world logs an error and
            // leaves the shape out.
            if (r && r->mesh) {
                // Vertices into the body's frame, scale included; the shape itself sits at the
                // origin.
                Mat4 m = toBody * o.LocalToWorld();
                for (const Vec3& v : r->mesh->vertices) s.vertices.push_back(m.MultiplyPoint(v));
                s.indices = r->mesh->indices;
            }
            // The vertices already hold the object's place and turn, so keeping the centre and
            // rotation from above would apply them twice.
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
    // A walker carried below a body is its own body, not part of the vehicle.
    if (!root && (o.GetComponent<RigidBody>() || o.GetComponent<CharacterController>())) return;
    for (Collider* c : o.GetComponents<Collider>())
        (c->isTrigger ? triggers : cols).push_back({&o, c});
    for (WheelCollider* w : o.GetComponents<WheelCollider>()) wheels.push_back(w);
    for (GameObject* ch : o.children()) Gather(*ch, false, cols, triggers, wheels);
}

// The object itself counts, so a collider right beside a RigidBody is also under one.
bool UnderRigidBody(const GameObject& o) {
    for (const GameObject* p = &o; p; p = p->parent())
        if (p->GetComponent<RigidBody>()) return true;
    return false;
}

}  // namespace

// Both are defined here because the header only forward-declares the world, and its unique_ptr
// needs the full type to destroy it.
PhysicsScene::PhysicsScene() = default;
PhysicsScene::~PhysicsScene() = default;

void PhysicsScene::SceneLoaded(Scene& scene) {
    // A new world numbers its bodies from 1 again, so entries left from an earlier scene would
    // match the wrong bodies.
    world_ = std::make_unique<physics::World>();
    bodies_.clear();
    wheels_.clear();
    for (auto& o : scene.objects) {
        if (auto* rb = o->GetComponent<RigidBody>()) AddRigid(*o, *rb);
    }
    for (auto& o : scene.objects) {
        if (auto* w = o->GetComponent<CharacterController>()) {
            // The walker is its own body: a collider beside it only shows its size.
            AddWalker(*o, *w);
            continue;
        }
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
    // The scale is left at 1 on purpose: the inverse then gives plain metres in the body's frame,
    // for shapes and wheel mounts alike.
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
    // Bullet reads damping as the share of speed lost per second, so it may not pass 1. Drag 0.5
    // gives 0.01, and anything from 50 up gives 1. The angular value starts at 0.02 even with no
    // drag.
    d.linearDamping = std::min(rb.drag * 0.02f, 1.0f);
    d.angularDamping = std::min(rb.angularDrag * 0.02f + 0.02f, 1.0f);
    d.user = reinterpret_cast<std::int64_t>(&o);
    int id = world_->AddBody(d);
    rb.bodyId = id;
    rb.link = this;
    BodyEntry& e = bodies_[id];
    e.object = &o;
    e.rigid = &rb;
    // A kinematic body takes its pose from its object, so Step never copies one back for it.
    e.follows = rb.isKinematic;
    e.lastPosition = d.pose.position;
    e.lastRotation = rot;
    // Wheels need the body's id, so they come after it. The world refuses a wheel on a body that
    // isn't dynamic or with a radius not above zero, and returns id 0, which its setters and
    // getters treat as no wheel.
    for (WheelCollider* w : wheels) {
        physics::WheelDesc wd;
        wd.connection = toBody.MultiplyPoint(w->owner()->position());
        wd.radius = w->radius;
        wd.mass = w->mass;
        wd.suspensionRestLength = w->suspensionDistance;
        // The travel has a floor of 5 cm: a suspension distance of 0.02 gives 0.05, while 0.3
        // stays 0.3.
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
    // The world adds every body enabled, so a hidden one is taken out afterwards. The entry
    // mirrors that state, which lets Step call the world only on a change.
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
    // For a trigger this picks the collision group: a carried volume also notices scenery, a
    // standing one only what moves.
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

void PhysicsScene::AddWalker(GameObject& o, CharacterController& w) {
    // The object's position is the walker's feet; the world puts the capsule's centre half its
    // height above. The body never turns, so the heading lives on the object alone.
    int id = world_->AddCharacter(w.radius, w.height, {o.position(), Quat()},
                                  reinterpret_cast<std::int64_t>(&o));
    w.bodyId = id;
    BodyEntry& e = bodies_[id];
    e.object = &o;
    e.walker = &w;
    e.follows = true;
    e.lastPosition = o.position();
    e.lastRotation = o.rotation();
    e.enabled = true;
    if (!w.isActiveAndEnabled()) {
        world_->SetBodyEnabled(id, false);
        e.enabled = false;
    }
}

namespace {

// Heading about the vertical axis, in degrees, of a rotation.
float Yaw(const Quat& q) {
    // Facing +Z gives 0 and facing +X gives 90, within -180 to 180. Pitch and roll drop out
    // because only the flat part of the direction is used.
    Vec3 f = q * Vec3::Forward();
    return std::atan2(f.x, f.z) * kRad2Deg;
}

}  // namespace

void PhysicsScene::BeforeSteps(float dt) {
    // Turning follows the frame, so a mouse movement turns the walker once whatever the
    // number of physics steps in the frame.
    for (auto& [id, e] : bodies_) {
        if (!e.walker || !e.enabled || !e.walker->isActiveAndEnabled()) continue;
        const CharacterController& w = *e.walker;
        float degrees = 0;
        // The stick sets a rate, so it is scaled by time: full stick at 150 degrees per second
        // over 0.02 s turns 3 degrees. The mouse axis below is already a movement and takes no dt.
        if (w.lookStick) degrees += w.lookStick->Horizontal() * w.turnSpeed * dt;
        // The mouse looks only while its right button is held, so it can still click.
        if (!w.lookX.empty() && Input::MouseButton(1))
            degrees += Input::GetAxis(w.lookX) * w.mouseTurn;
        if (degrees != 0) e.object->Rotate(Vec3::Up(), degrees, Space::World);
    }
}

// Moves one walker for one step: find where it starts, turn the input into a wanted move, let the
// world resolve it, then store the result for the next step.
void PhysicsScene::Walk(int id, BodyEntry& e, float dt) {
    CharacterController& w = *e.walker;
    GameObject& o = *e.object;
    Vec3 start = o.position();
    // The last position was read back from the object after the previous walk, so any difference
    // means something else moved it.
    if (start != e.lastPosition) {
        // Placed by the game (at a bus door): a fresh start there.
        e.grounded = false;
        e.verticalSpeed = 0;
        e.ground = 0;
        e.lastPosition = start;
        world_->SetPose(id, {start, Quat()});
    } else if (e.ground && world_->HasBody(e.ground)) {
        // Carried by what it stands on (a moving bus), turning with it.
        physics::Pose g = world_->GetPose(e.ground);
        Vec3 carried = g.position + g.rotation * e.onGround;
        // Crossing the back of the circle is harmless: from 179 to -179 gives -358, the same turn
        // as 2. Only the heading is taken over, so the walker stays upright on a tilting floor.
        float turn = Yaw(g.rotation) - Yaw(e.groundRotation);
        if (carried != start) start = carried;
        if (turn != 0) o.Rotate(Vec3::Up(), turn, Space::World);
    }

    // An on-screen stick replaces the named axes; the two are not added.
    float x = w.moveStick ? w.moveStick->Horizontal() : Input::GetAxis(w.moveX);
    float y = w.moveStick ? w.moveStick->Vertical() : Input::GetAxis(w.moveY);
    Vec2 stick{x, y};
    // Diagonal input (1, 1) shrinks to about (0.71, 0.71) so it is no faster than straight ahead,
    // while smaller pushes keep their length for slow walking.
    if (stick.Length() > 1) stick = stick * (1 / stick.Length());
    float speed = !w.run.empty() && Input::GetKey(w.run) ? w.runSpeed : w.speed;
    Vec3 forward = o.forward();
    // Flattened and normalized again, so a tilted object doesn't walk slower or into the ground.
    forward.y = 0;
    forward = forward.Length() > 1e-4f ? forward.Normalized() : Vec3::Forward();
    Vec3 right{forward.z, 0, -forward.x};

    physics::CharacterStep step;
    step.feet = start;
    // A distance for this step, not a speed: full stick at 3.5 m/s over 0.02 s asks for 0.07 m.
    step.walk = (forward * stick.y + right * stick.x) * (speed * dt);
    step.verticalSpeed = e.verticalSpeed;
    step.grounded = e.grounded;
    world_->MoveCharacter(id, step, w.stepHeight, w.gravity, dt);

    // Measured from the distance really covered, so a wall lowers it and a moving floor adds to
    // it. A placement by the game doesn't count, as the last position was reset to the new start.
    w.velocity = (step.feet - e.lastPosition) * (1 / dt);
    w.isGrounded = step.grounded;
    e.grounded = step.grounded;
    e.verticalSpeed = step.verticalSpeed;
    e.ground = 0;
    if (step.ground) {
        BodyEntry* g = Entry(step.ground);
        // Only what moves needs following; the scenery stays put.
        if (g && g->rigid) {
            physics::Pose pose = world_->GetPose(step.ground);
            e.ground = step.ground;
            // The inverse of the carrying sum above: the feet in the ground's own frame, to be put
            // back through its new pose next step.
            e.onGround = pose.rotation.Inverse() * (step.feet - pose.position);
            e.groundRotation = pose.rotation;
        }
    }
    o.SetPosition(step.feet);
    e.lastPosition = o.position();
    e.lastRotation = o.rotation();
}

void PhysicsScene::SceneUnloading(Scene&) {
    // The components may still be used after this, so their links are cut before the world goes.
    for (auto& [id, e] : bodies_)
        if (e.rigid) e.rigid->link = nullptr;
    bodies_.clear();
    wheels_.clear();
    world_.reset();
}

// Gives null for an id with no entry, including 0, which stands for no body.
PhysicsScene::BodyEntry* PhysicsScene::Entry(int bodyId) {
    auto it = bodies_.find(bodyId);
    return it == bodies_.end() ? nullptr : &it->second;
}

void PhysicsScene::Step(float dt) {
    if (!world_) return;
    for (auto& [id, e] : bodies_) {
        // Each entry has exactly one of rigid, walker or collider set, and that component's switch
        // decides together with the object's visibility.
        bool on = e.object->activeInHierarchy() && (e.rigid    ? e.rigid->enabled
                                                    : e.walker ? e.walker->enabled
                                                               : e.collider->enabled);
        if (e.walker) {
            // Walkers move after the world's step, on it; hidden, they stay out of it.
            if (on != e.enabled) {
                world_->SetBodyEnabled(id, on);
                e.enabled = on;
                e.grounded = false;
                e.ground = 0;
                e.verticalSpeed = 0;
                e.lastPosition = e.object->position();
                if (on) world_->SetPose(id, {e.lastPosition, Quat()});
            }
            if (!on) e.walker->velocity = {};
            continue;
        }
        if (on != e.enabled) {
            world_->SetBodyEnabled(id, on);
            e.enabled = on;
        }
        // The last pose is left alone while hidden, so a move made in that time is noticed and
        // applied at the first step after showing.
        if (!on) continue;
        // A body whose object was moved by the game (placed at a start, or carried) goes there.
        Vec3 p = e.object->position();
        Quat q = e.object->rotation();
        // The comparison is exact, which works because the stored pose is read back from the
        // object. SetPose leaves the velocity alone, so a placed body keeps its speed unless the
        // caller changes it.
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
        // Only simulated bodies are copied back; for those that follow, the object is the source.
        if (!e.enabled || e.follows || !e.rigid) continue;
        physics::Pose pose = world_->GetPose(id);
        e.object->SetPosition(pose.position);
        e.object->SetRotation(pose.rotation);
        // Read back rather than taken from the pose, since any rounding on the way through the
        // object would look like a move by the game next step.
        e.lastPosition = e.object->position();
        e.lastRotation = e.object->rotation();
    }
    for (auto& [id, e] : bodies_)
        if (e.walker && e.enabled) Walk(id, e, dt);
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
    // The world reports a pair only when it begins to touch, so resting contact sends nothing
    // more.
    for (auto& c : collisions) {
        BodyEntry* a = Entry(c.a);
        BodyEntry* b = Entry(c.b);
        if (!a || !b) continue;
        // Each side gets its own view. The world gives normals pointing towards a and the velocity
        // of a relative to b, so b receives both negated: a moving at (0, 0, 3) into a still b
        // reports (0, 0, 3) to a and (0, 0, -3) to b.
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

// With no world, before loading or after unloading, reads give zero here and below, and writes do
// nothing.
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
    // The centre is in the object's frame. The world keeps the object's pose and shifts shapes and
    // wheel mounts around the new centre.
    if (world_) world_->SetCenterOfMass(rb.bodyId, local);
}
void PhysicsScene::AddForce(RigidBody& rb, const Vec3& f) {
    // Acts at the centre of mass for the next step only, so a steady push must be repeated; bodies
    // that aren't dynamic ignore it.
    if (world_) world_->AddForce(rb.bodyId, f);
}

}  // namespace engine
