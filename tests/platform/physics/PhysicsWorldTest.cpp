/*
 * Checks the physics world directly, without engine objects: each test fills a World with bodies
 * and wheels, advances it in fixed steps and compares poses, speeds and events with values worked
 * out by hand. Small builders produce the body descriptions, and a mass of 0 makes scenery. Wheel
 * tests mostly start from a car that has already settled on its springs, so that the drop does not
 * disturb what they measure. Events belong to the latest step, so tests that need a history
 * collect them after every step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/physics/PhysicsWorld.h"

namespace physics {
namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr float kG = 9.81f;

// Rounds to the nearest whole step, because the division can land just below a whole number and
// truncation would then lose a step: 0.4 s gives 24 steps.
void Simulate(World& world, float seconds) {
    int steps = int(std::lround(seconds / kDt));
    for (int i = 0; i < steps; ++i) world.Step(kDt);
}

ShapeDesc BoxShape(const Vec3& size) {
    ShapeDesc shape;
    shape.type = ShapeType::Box;
    shape.size = size;
    return shape;
}

// The position is that of the box's centre, as the shape keeps its default centre. With mass 0 and
// no kinematic flag the body is static.
BodyDesc Box(const Vec3& size, const Vec3& position, float mass) {
    BodyDesc desc;
    desc.shapes.push_back(BoxShape(size));
    desc.pose.position = position;
    desc.mass = mass;
    return desc;
}

// A large static slab whose top face is y = 0.
BodyDesc Ground() {
    return Box({400, 1, 400}, {0, -0.5f, 0}, 0);
}

// The same surface as Ground, but as two triangles with no thickness. Their corners are ordered so
// that the normals point up: for 0, 2, 1 the edges from corner 0 are (400, 0, 400) and (400, 0,
// 0), whose cross product lies along +Y.
BodyDesc MeshGround() {
    ShapeDesc shape;
    shape.type = ShapeType::Mesh;
    shape.vertices = {{-200, 0, -200}, {200, 0, -200}, {200, 0, 200}, {-200, 0, 200}};
    shape.indices = {0, 2, 1, 0, 3, 2};
    BodyDesc desc;
    desc.shapes.push_back(shape);
    return desc;
}

// The body's +Z axis in world space. For a level body x is the sine of the yaw, so a positive x
// means it has turned towards +X.
Vec3 Heading(const Pose& pose) {
    return pose.rotation * Vec3::Forward();
}
Vec3 UpAxis(const Pose& pose) {
    return pose.rotation * Vec3::Up();
}

// These two fix the height at which a car has its springs just unloaded: hard points 0.5 m below
// the origin, then 0.3 m of spring and 0.4 m of wheel, which makes 1.2 m.
constexpr float kWheelRadius = 0.4f;
constexpr float kRestLength = 0.3f;

// Holds ids only; the world owns the body and the wheels. Zero is never a live id, so a default
// Car refers to nothing.
struct Car {
    BodyId body = 0;
    WheelId frontLeft = 0, frontRight = 0, rearLeft = 0, rearRight = 0;
    std::vector<WheelId> All() const { return {frontLeft, frontRight, rearLeft, rearRight}; }
    std::vector<WheelId> Rear() const { return {rearLeft, rearRight}; }
    std::vector<WheelId> Front() const { return {frontLeft, frontRight}; }
};

// A 2 x 1 x 4 m box on four wheels at its bottom corners, facing +Z.
Car AddCar(World& world, const Vec3& position, float mass = 1200, float stiffness = 35000) {
    Car car;
    car.body = world.AddBody(Box({2, 1, 4}, position, mass));
    auto wheel = [&](float x, float z) {
        // The connection is in the body's frame. It lies on the bottom face of the box, 0.1 m in
        // from the sides and 0.5 m in from the ends, which gives a wheelbase of 3 m.
        WheelDesc desc;
        desc.connection = {x, -0.5f, z};
        desc.radius = kWheelRadius;
        desc.suspensionRestLength = kRestLength;
        desc.suspensionStiffness = stiffness;
        return world.AddWheel(car.body, desc);
    };
    car.frontLeft = wheel(-0.9f, 1.5f);
    car.frontRight = wheel(0.9f, 1.5f);
    car.rearLeft = wheel(-0.9f, -1.5f);
    car.rearRight = wheel(0.9f, -1.5f);
    return car;
}

// Expects an empty world, to which it adds the ground first and the car second. The car starts at
// 1.2 m with its wheels just touching, and the 2 s let it sink onto its springs and come to rest.
Car SettledCar(World& world) {
    world.AddBody(Ground());
    Car car = AddCar(world, {0, 1.2f, 0});
    Simulate(world, 2);
    return car;
}

float Speed(World& world, BodyId id) {
    return world.GetVelocity(id).Length();
}

struct RestCase {
    std::string name;
    ShapeDesc shape;
    Quat rotation;
    bool meshGround;
    // Half the shape's vertical extent as it lies, less the vertical offset of the shape from the
    // origin.
    float restHeight;  // of the body's origin
};

class RestsOnGround : public ::testing::TestWithParam<RestCase> {};

// Each shape starts with its origin at 3 m and has 4 s to fall and settle. Checking the speed as
// well as the height catches a body that passes the right height while still bouncing or sinking.
TEST_P(RestsOnGround, SettlesOnTheSurface) {
    const RestCase& c = GetParam();
    World world;
    world.AddBody(c.meshGround ? MeshGround() : Ground());
    BodyDesc desc;
    desc.shapes.push_back(c.shape);
    desc.pose = {{0, 3, 0}, c.rotation};
    desc.mass = 5;
    BodyId body = world.AddBody(desc);
    Simulate(world, 4);
    Pose pose = world.GetPose(body);
    EXPECT_NEAR(pose.position.y, c.restHeight, 0.03f);
    EXPECT_LT(Speed(world, body), 0.05f);
}

ShapeDesc Sphere(float radius, const Vec3& center = {}) {
    ShapeDesc s;
    s.type = ShapeType::Sphere;
    s.radius = radius;
    s.center = center;
    return s;
}

ShapeDesc Capsule(float radius, float height) {
    ShapeDesc s;
    s.type = ShapeType::Capsule;
    s.radius = radius;
    s.height = height;
    return s;
}

ShapeDesc Cylinder(float diameter, float height) {
    ShapeDesc s;
    s.type = ShapeType::Cylinder;
    s.size = {diameter, height, diameter};
    return s;
}

ShapeDesc OffsetBox() {
    ShapeDesc s = BoxShape({1, 1, 1});
    s.center = {0, -1, 0};  // the body's origin floats a metre above its only shape
    return s;
}

// OffsetShape rests at 1.5 m because the cube's centre is 1 m below the origin and its half height
// is 0.5 m. The capsule is turned 90 degrees about Z, so its long axis lies along X and only the
// radius of 0.3 m counts. The lambda makes each case name part of the test name, so names must be
// unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Shapes, RestsOnGround,
    ::testing::Values(RestCase{"Box", BoxShape({1, 1, 1}), {}, false, 0.5f},
                      RestCase{"BoxOnMesh", BoxShape({1, 1, 1}), {}, true, 0.5f},
                      RestCase{"FlatBox", BoxShape({2, 0.4f, 1}), {}, false, 0.2f},
                      RestCase{"OffsetShape", OffsetBox(), {}, false, 1.5f},
                      RestCase{"SphereOnMesh", Sphere(0.5f), {}, true, 0.5f},
                      RestCase{"LyingCapsule", Capsule(0.3f, 2), Quat::AxisAngle({0, 0, 1}, 90),
                               false, 0.3f},
                      RestCase{"Cylinder", Cylinder(1, 1.6f), {}, false, 0.8f}),
    [](const auto& info) { return info.param.name; });

TEST(PhysicsWorld, CompoundOfShapesRestsOnAllOfThem) {
    World world;
    world.AddBody(Ground());
    BodyDesc desc;
    // The centres are offsets from the body's origin, so the two spheres touch the ground 2 m
    // apart with the origin midway. At rest the origin is one radius, 0.3 m, above the ground.
    desc.shapes = {Sphere(0.3f, {-1, 0, 0}), Sphere(0.3f, {1, 0, 0})};
    desc.pose.position = {0, 2, 0};
    desc.mass = 4;
    BodyId body = world.AddBody(desc);
    Simulate(world, 4);
    Pose pose = world.GetPose(body);
    EXPECT_NEAR(pose.position.y, 0.3f, 0.03f);
    EXPECT_NEAR(UpAxis(pose).y, 1, 0.01f);  // level: both spheres carry it
}

struct SagCase {
    float mass, stiffness;
};

class SuspensionSag : public ::testing::TestWithParam<SagCase> {};

// The springs are in N/m: four of them carry the weight with the compression m g / 4 k.
TEST_P(SuspensionSag, MatchesTheSpringRate) {
    World world;
    world.AddBody(Ground());
    Car car = AddCar(world, {0, 1.2f, 0}, GetParam().mass, GetParam().stiffness);
    Simulate(world, 6);
    // For 1200 kg on 35000 N/m this is 11772 / 140000 = 0.084 m, so the origin should rest at 0.5
    // + 0.3 - 0.084 + 0.4 = 1.116 m. Every case in the table stays well below the 0.3 m of spring
    // there is; a larger sag would make the formula meaningless.
    float sag = GetParam().mass * kG / (4 * GetParam().stiffness);
    float bodyY = world.GetPose(car.body).position.y;
    // Hard points are 0.5 m below the origin; at rest the wheel centre is a radius up.
    EXPECT_NEAR(bodyY, 0.5f + kRestLength - sag + kWheelRadius, 0.005f);
    // The body sinks but the wheels do not: their centres stay one radius above the road whatever
    // the load.
    for (WheelId wheel : car.All()) {
        EXPECT_TRUE(world.IsGrounded(wheel));
        EXPECT_NEAR(world.GetWheelPose(wheel).position.y, kWheelRadius, 0.005f);
        EXPECT_NEAR(world.GetRpm(wheel), 0, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Springs, SuspensionSag,
                         ::testing::Values(SagCase{1200, 35000}, SagCase{2400, 35000},
                                           SagCase{1200, 70000}, SagCase{12000, 200000}));

class MotorTorque : public ::testing::TestWithParam<float> {};

// Rear-wheel drive: the tyre force is torque / radius, so a = 2 T / (r m).
TEST_P(MotorTorque, DrivesAlongItsAxisWithRollingWheels) {
    float torque = GetParam();
    World world;
    Car car = SettledCar(world);
    float startZ = world.GetPose(car.body).position.z;
    // Only the rear wheels are driven. The front ones get their spin from the road, which is why
    // the check at the end covers all four.
    for (WheelId wheel : car.Rear()) world.SetMotorTorque(wheel, torque);
    Simulate(world, 1);

    // A torque of 600 N m gives 1200 / 480 = 2.5 m/s after one second, and a negative torque gives
    // the same speed backwards. The tolerance takes the absolute value so that it stays positive
    // in that case.
    float expectedSpeed = 2 * torque / (kWheelRadius * 1200) * 1.0f;
    Vec3 v = world.GetVelocity(car.body);
    EXPECT_NEAR(v.z, expectedSpeed, 0.1f * std::fabs(expectedSpeed));
    EXPECT_NEAR(v.x, 0, 0.02f);
    Pose pose = world.GetPose(car.body);
    // The product is positive when the car moved the way the torque pushes, so one check serves
    // both directions.
    EXPECT_GT((pose.position.z - startZ) * torque, 0);
    EXPECT_NEAR(Heading(pose).x, 0, 0.01f);
    // Speed over radius is the spin in radians per second, here turned into revolutions per
    // minute: 2.5 m/s gives 6.25 rad/s, or about 60 rpm.
    float rollingRpm = v.z / kWheelRadius * 60 / (2 * engine::kPi);
    for (WheelId wheel : car.All()) {
        EXPECT_NEAR(world.GetRpm(wheel), rollingRpm, 0.05f * std::fabs(rollingRpm));
    }
}

INSTANTIATE_TEST_SUITE_P(Forwards, MotorTorque, ::testing::Values(600.0f, 1200.0f));
INSTANTIATE_TEST_SUITE_P(Backwards, MotorTorque, ::testing::Values(-600.0f));

struct BrakeCase {
    std::string name;
    float startSpeed;
    float brakeTorque;  // on every wheel
    float motorTorque;  // on the rear wheels
    float seconds;
    float expectedSpeed;
};

class Braking : public ::testing::TestWithParam<BrakeCase> {};

// Both torques act together for the whole run. When the table expects a standstill, the car must
// also stay where it stopped for two more seconds.
TEST_P(Braking, SlowsAndHolds) {
    const BrakeCase& c = GetParam();
    World world;
    Car car = SettledCar(world);
    world.SetVelocity(car.body, {0, 0, c.startSpeed});
    for (WheelId wheel : car.All()) world.SetBrakeTorque(wheel, c.brakeTorque);
    for (WheelId wheel : car.Rear()) world.SetMotorTorque(wheel, c.motorTorque);
    float startZ = world.GetPose(car.body).position.z;
    Simulate(world, c.seconds);
    EXPECT_NEAR(world.GetVelocity(car.body).z, c.expectedSpeed, 0.3f);
    // An exact comparison is fine here, because this is the value written in the table and not a
    // measured speed.
    if (c.expectedSpeed == 0) {
        EXPECT_LT(Speed(world, car.body), 0.05f);
        for (WheelId wheel : car.All()) EXPECT_NEAR(world.GetRpm(wheel), 0, 2);
        float z = world.GetPose(car.body).position.z;
        Simulate(world, 2);  // held, not creeping
        EXPECT_NEAR(world.GetPose(car.body).position.z, z, 0.01f);
        // A car that began at rest must not have moved during the first run either. One that began
        // at speed has rolled some way while braking, so it is left out.
        if (c.startSpeed == 0) {
            EXPECT_NEAR(z, startZ, 0.01f);
        }
    }
}

// HardBrakeStops has 4 s to lose 10 m/s, so an average of 2.5 m/s^2 is enough. In
// BrakeHoldsAgainstWeakerDrive the brakes can resist 4 x 1000 N m while the drive gives only 2 x
// 300, so nothing should move.
INSTANTIATE_TEST_SUITE_P(
    Cases, Braking,
    ::testing::Values(
        // 4 x 300 N m at 0.4 m on 1200 kg: 2.5 m/s^2.
        BrakeCase{"GentleBrakeDecelerates", 10, 300, 0, 1, 7.5f},
        BrakeCase{"HardBrakeStops", 10, 2000, 0, 4, 0},
        BrakeCase{"BrakeHoldsAgainstWeakerDrive", 0, 1000, 300, 3, 0},
        // 2 x 800 N m drive against 4 x 200 N m brake: 800 N m net, 1.67 m/s^2.
        BrakeCase{"StrongerDriveOvercomesBrake", 0, 200, 800, 1, 1.67f}),
    [](const auto& info) { return info.param.name; });

class Steering : public ::testing::TestWithParam<float> {};

TEST_P(Steering, PositiveTurnsTowardsPlusX) {
    float steer = GetParam();
    World world;
    Car car = SettledCar(world);
    // The car needs speed for the steering to turn it. If the tyres do not slip, 10 degrees on the
    // 3 m wheelbase is a circle of about 17 m radius, and 10 m of travel turns the car by 0.59
    // rad. The heading's x is then about 0.55, comfortably above the 0.3 asked for.
    world.SetVelocity(car.body, {0, 0, 5});
    for (WheelId wheel : car.Rear()) world.SetMotorTorque(wheel, 100);
    for (WheelId wheel : car.Front()) world.SetSteerAngle(wheel, steer);
    Simulate(world, 2);
    Pose pose = world.GetPose(car.body);
    // Multiplying by the sign lets the same lower bounds serve left and right turns.
    float sign = steer > 0 ? 1.0f : -1.0f;
    EXPECT_GT(Heading(pose).x * sign, 0.3f);
    EXPECT_GT(world.GetVelocity(car.body).x * sign, 1.0f);
    EXPECT_GT(pose.position.x * sign, 0.5f);
    EXPECT_NEAR(UpAxis(pose).y, 1, 0.05f);
    // The front axles turn with the steer: the right end swings back for a right turn.
    for (WheelId wheel : car.Front()) {
        // Unsteered, the axle is at right angles to the heading and the product is 0. At 10
        // degrees it is -0.17, and for a left turn it is positive.
        Vec3 axle = world.GetWheelPose(wheel).rotation * Vec3::Right();
        EXPECT_NEAR(Dot(axle, Heading(pose)), -std::sin(steer * engine::kDeg2Rad), 1e-3f);
    }
}

INSTANTIATE_TEST_SUITE_P(Angles, Steering, ::testing::Values(10.0f, -10.0f, 25.0f));

TEST(PhysicsWorld, AirborneWheelSpinsUpUnderTorqueAndBrakesToRest) {
    World world;
    // With no gravity and no ground the car hangs in the air, so only the motor, the brake and the
    // wheel's own slowing can change its spin.
    world.SetGravity({0, 0, 0});
    Car car = AddCar(world, {0, 10, 0});
    WheelId wheel = car.rearLeft;
    world.SetMotorTorque(wheel, 20);
    Simulate(world, 1);
    EXPECT_FALSE(world.IsGrounded(wheel));
    float spinning = world.GetRpm(wheel);
    EXPECT_GT(spinning, 50);
    // Torque on one wheel must not reach its neighbour, which has stayed at exactly zero.
    EXPECT_EQ(world.GetRpm(car.rearRight), 0);

    world.SetMotorTorque(wheel, 0);
    Simulate(world, 1);
    float coasting = world.GetRpm(wheel);
    // Without torque the wheel loses some spin within a second but does not stop, so the
    // standstill further down is the work of the brake.
    EXPECT_GT(coasting, 0);
    EXPECT_LT(coasting, spinning);

    world.SetBrakeTorque(wheel, 50);
    Simulate(world, 1);
    // Exactly zero: the brake has to end at rest and not swing the wheel backwards past it.
    EXPECT_EQ(world.GetRpm(wheel), 0);
}

// Angle of a wheel's spin about its axle, read from where its top points in the body frame.
float SpinAngle(const Pose& body, const Pose& wheel) {
    // Undoing the body's rotation removes the car's own pitch from the result. The angle is 0 with
    // the top of the wheel pointing up and grows as it moves towards +Z. It wraps at half a turn,
    // so two readings can be subtracted only when the roll between them is short.
    Vec3 top = body.rotation.Inverse() * (wheel.rotation * Vec3::Up());
    return std::atan2(top.z, top.y);
}

TEST(PhysicsWorld, WheelPoseRollsWithTheGround) {
    World world;
    Car car = SettledCar(world);
    for (WheelId wheel : car.Rear()) world.SetMotorTorque(wheel, 600);
    // The wheel observed is a front one, which has no motor, so its spin comes from rolling on the
    // road.
    Pose body0 = world.GetPose(car.body), wheel0 = world.GetWheelPose(car.frontLeft);
    Simulate(world, 0.4f);
    Pose body1 = world.GetPose(car.body), wheel1 = world.GetWheelPose(car.frontLeft);

    // The centre keeps its place beside the body, a radius above the road.
    Vec3 local = body1.rotation.Inverse() * (wheel1.position - body1.position);
    EXPECT_NEAR(local.x, -0.9f, 1e-3f);
    EXPECT_NEAR(local.z, 1.5f, 1e-3f);
    EXPECT_NEAR(wheel1.position.y, kWheelRadius, 0.01f);
    // Rolling forward turns the top of the wheel towards +Z by distance / radius.
    float rolled = (body1.position.z - body0.position.z) / kWheelRadius;
    // The car gains about 2.5 m/s^2, so 0.4 s takes it some 0.2 m, a roll of about 0.5 rad. The
    // lower bound makes sure there is a roll to measure, and the upper one keeps the angle from
    // wrapping.
    ASSERT_GT(rolled, 0.2f);
    ASSERT_LT(rolled, 2.5f);
    EXPECT_NEAR(SpinAngle(body1, wheel1) - SpinAngle(body0, wheel0), rolled, 0.05f * rolled);
}

TEST(PhysicsWorld, TriggerReportsEnterAndExitOnceAndNeverPushes) {
    // The second world has the same falling box but no zone. Comparing the heights for exact
    // equality after every step shows that the zone does not affect the fall at all.
    World world, reference;
    BodyDesc zone = Box({4, 1, 4}, {0, 5, 0}, 0);
    zone.trigger = true;
    BodyId trigger = world.AddBody(zone);
    BodyId body = world.AddBody(Box({1, 1, 1}, {0, 8, 0}, 2));
    BodyId same = reference.AddBody(Box({1, 1, 1}, {0, 8, 0}, 2));

    std::vector<TriggerEvent> events;
    // Read right after the step that reported the event, so the two entries tell how far the box
    // had got on entering and on leaving.
    std::vector<float> heights;  // of the body when each event came
    for (int i = 0; i < 120; ++i) {
        world.Step(kDt);
        reference.Step(kDt);
        for (const TriggerEvent& e : world.TriggerEvents()) {
            events.push_back(e);
            heights.push_back(world.GetPose(body).position.y);
        }
        EXPECT_TRUE(world.CollisionEvents().empty());
        ASSERT_EQ(world.GetPose(body).position.y, reference.GetPose(same).position.y);
    }
    ASSERT_EQ(events.size(), 2u);
    // The zone spans y 4.5 to 5.5 and the box is 1 m tall; one step moves it under 0.25 m.
    EXPECT_LT(heights[0] - 0.5f, 5.5f);
    // The box falls 2 m before its bottom reaches the zone and 4 m before its top leaves it. Its
    // speeds there, about 6.3 and 8.9 m/s, are steps of 0.10 and 0.15 m, so each event must come
    // within 0.25 m of the boundary.
    EXPECT_GT(heights[0] - 0.5f, 5.25f);
    EXPECT_LT(heights[1] + 0.5f, 4.5f);
    EXPECT_GT(heights[1] + 0.5f, 4.25f);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].trigger, trigger);
    EXPECT_EQ(events[0].other, body);
    EXPECT_TRUE(events[0].enter);
    EXPECT_EQ(events[1].trigger, trigger);
    EXPECT_EQ(events[1].other, body);
    EXPECT_FALSE(events[1].enter);
}

TEST(PhysicsWorld, TriggerZoneOnTheRoadKeepsWheelsGroundedAndIgnoresScenery) {
    World world;
    BodyId ground = world.AddBody(Ground());
    // The zone reaches from y = -1 to y = 3, so it overlaps the ground as well as the car. Only
    // the car may be reported, and the wheels must find the road through the zone.
    BodyDesc zone = Box({10, 4, 10}, {0, 1, 0}, 0);
    zone.trigger = true;
    BodyId stop = world.AddBody(zone);
    // A second zone in exactly the same place: each has to report the car for itself, in the order
    // in which they were added.
    BodyId overlapping = world.AddBody(zone);
    Car car = AddCar(world, {0, 1.2f, 0});

    std::vector<TriggerEvent> events;
    for (int i = 0; i < 180; ++i) {
        world.Step(kDt);
        for (const TriggerEvent& e : world.TriggerEvents()) events.push_back(e);
    }
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].trigger, stop);
    EXPECT_EQ(events[1].trigger, overlapping);
    for (const TriggerEvent& e : events) {
        EXPECT_EQ(e.other, car.body);
        EXPECT_TRUE(e.enter);
        EXPECT_NE(e.other, ground);
    }
    for (WheelId wheel : car.All()) EXPECT_TRUE(world.IsGrounded(wheel));
    // The usual sag of 0.084 m, so the zones neither carry the car nor weigh on it.
    float sag = 1200 * kG / (4 * 35000.0f);
    EXPECT_NEAR(world.GetPose(car.body).position.y, 1.2f - sag, 0.005f);

    // Moving the zone away is an exit; moving it back an enter.
    world.SetPose(stop, {{50, 1, 0}, {}});
    // The change shows up in the step after SetPose. The list holds one event because the other
    // zone still has the car inside and nothing about it has changed.
    world.Step(kDt);
    ASSERT_EQ(world.TriggerEvents().size(), 1u);
    EXPECT_EQ(world.TriggerEvents()[0].trigger, stop);
    EXPECT_FALSE(world.TriggerEvents()[0].enter);
    world.SetPose(stop, {{0, 1, 0}, {}});
    world.Step(kDt);
    ASSERT_EQ(world.TriggerEvents().size(), 1u);
    EXPECT_TRUE(world.TriggerEvents()[0].enter);
}

enum class Visitor { Scenery, Dynamic, Kinematic, Trigger };

struct SeenCase {
    std::string name;
    // Selects the kinematic flag of the zone. A standing zone reports bodies that can move, while
    // a carried one also reports the scenery it overlaps.
    bool movingTrigger;  // carried along (kinematic) rather than standing in the scenery
    Visitor visitor;
    bool reported;
};

class TriggerSees : public ::testing::TestWithParam<SeenCase> {};

TEST_P(TriggerSees, WhatMovesAndWhatItIsCarriedInto) {
    const SeenCase& c = GetParam();
    World world;
    world.SetGravity({0, 0, 0});
    BodyDesc zone = Box({4, 4, 4}, {}, 0);
    zone.trigger = true;
    zone.kinematic = c.movingTrigger;
    BodyId trigger = world.AddBody(zone);
    // Only the dynamic visitor has mass. The other three have none and are told apart by the flags
    // set below, with plain scenery having neither. The visitor starts inside the zone, so a
    // single step is enough to report it.
    BodyDesc visitor = Box({1, 1, 1}, {0.5f, 0, 0}, c.visitor == Visitor::Dynamic ? 2.0f : 0.0f);
    visitor.kinematic = c.visitor == Visitor::Kinematic;
    visitor.trigger = c.visitor == Visitor::Trigger;
    BodyId other = world.AddBody(visitor);
    world.Step(kDt);
    if (!c.reported) {
        EXPECT_TRUE(world.TriggerEvents().empty());
        return;
    }
    ASSERT_EQ(world.TriggerEvents().size(), 1u);
    EXPECT_EQ(world.TriggerEvents()[0].trigger, trigger);
    EXPECT_EQ(world.TriggerEvents()[0].other, other);
    EXPECT_TRUE(world.TriggerEvents()[0].enter);
}

// The two rows for scenery are the only ones where the kind of zone changes the answer. Triggers
// are not reported by either kind.
INSTANTIATE_TEST_SUITE_P(
    Cases, TriggerSees,
    ::testing::Values(SeenCase{"ZoneIgnoresScenery", false, Visitor::Scenery, false},
                      SeenCase{"ZoneSeesDynamic", false, Visitor::Dynamic, true},
                      SeenCase{"ZoneSeesKinematic", false, Visitor::Kinematic, true},
                      SeenCase{"ZoneIgnoresTriggers", false, Visitor::Trigger, false},
                      SeenCase{"CarriedSeesScenery", true, Visitor::Scenery, true},
                      SeenCase{"CarriedSeesDynamic", true, Visitor::Dynamic, true},
                      SeenCase{"CarriedSeesKinematic", true, Visitor::Kinematic, true},
                      SeenCase{"CarriedIgnoresTriggers", true, Visitor::Trigger, false}),
    [](const auto& info) { return info.param.name; });

struct CollisionCase {
    std::string name;
    Vec3 gravity;
    std::vector<BodyDesc> bodies;
    // One for each body, in the same order; the loop that adds the bodies indexes both lists
    // together.
    std::vector<Vec3> velocities;
    Vec3 relativeVelocity;  // expected, of the lower id relative to the higher
    Vec3 normal;            // expected, from the higher id towards the lower
};

class CollisionBegin : public ::testing::TestWithParam<CollisionCase> {};

// Events are gathered over 150 steps, long enough for both cases to meet. A single event in all
// that time means that contact which lasts after the impact is not reported again.
TEST_P(CollisionBegin, ReportedOnceWithApproachVelocityAndNormal) {
    const CollisionCase& c = GetParam();
    World world;
    world.SetGravity(c.gravity);
    std::vector<BodyId> ids;
    for (std::size_t i = 0; i < c.bodies.size(); ++i) {
        ids.push_back(world.AddBody(c.bodies[i]));
        world.SetVelocity(ids.back(), c.velocities[i]);
    }
    std::vector<CollisionEvent> events;
    for (int i = 0; i < 150; ++i) {
        world.Step(kDt);
        for (const CollisionEvent& e : world.CollisionEvents()) events.push_back(e);
    }
    ASSERT_EQ(events.size(), 1u);
    const CollisionEvent& e = events[0];
    // The bodies were added in table order, so the first has the lower id and must come back as a.
    // The signs of the velocity and the normal depend on this order.
    EXPECT_EQ(e.a, ids[0]);
    EXPECT_EQ(e.b, ids[1]);
    // Gravity adds about 0.16 m/s in each step, so the speed at the step of impact can differ from
    // the ideal one by that much or a little more.
    EXPECT_LT(Distance(e.relativeVelocity, c.relativeVelocity), 0.4f)
        << e.relativeVelocity.x << " " << e.relativeVelocity.y << " " << e.relativeVelocity.z;
    EXPECT_LT(Dot(e.relativeVelocity, c.normal), 0);  // approaching
    ASSERT_FALSE(e.contacts.empty());
    // Leaves room for a contact normal up to about 18 degrees off the expected direction.
    for (const Contact& contact : e.contacts) EXPECT_GT(Dot(contact.normal, c.normal), 0.95f);
}

// The box's bottom starts at 1.5 m, so it lands at about 5.4 m/s downwards; the ground is a, and
// its velocity relative to the box is +5.4 in y. In the other case 1 - (-4) = 5 m/s closes the 2 m
// gap in 0.4 s.
INSTANTIATE_TEST_SUITE_P(Cases, CollisionBegin,
                         ::testing::Values(
                             // Dropped 1.5 m onto the ground: it lands at sqrt(2 g h).
                             CollisionCase{"BoxLandsOnGround",
                                           {0, -kG, 0},
                                           {Ground(), Box({1, 1, 1}, {0, 2, 0}, 3)},
                                           {{}, {}},
                                           {0, std::sqrt(2 * kG * 1.5f), 0},
                                           {0, -1, 0}},
                             CollisionCase{
                                 "BoxesMeetHeadOn",
                                 {0, 0, 0},
                                 {Box({1, 1, 1}, {0, 0, 0}, 3), Box({1, 1, 1}, {3, 0, 0}, 3)},
                                 {{1, 0, 0}, {-4, 0, 0}},
                                 {5, 0, 0},
                                 {-1, 0, 0}}),
                         [](const auto& info) { return info.param.name; });

TEST(PhysicsWorld, CollisionContactsLieOnTheTouchingFaces) {
    World world;
    world.AddBody(Ground());
    world.AddBody(Box({1, 1, 1}, {0, 1, 0}, 3));
    std::vector<CollisionEvent> events;
    // Stops at the step that reports the landing, before another step can replace the events. The
    // box has 0.5 m to fall, about 0.32 s or 20 steps, so 60 are plenty.
    for (int i = 0; i < 60 && events.empty(); ++i) {
        world.Step(kDt);
        events = world.CollisionEvents();
    }
    ASSERT_EQ(events.size(), 1u);
    for (const Contact& contact : events[0].contacts) {
        EXPECT_NEAR(contact.point.y, 0, 0.05f);
        EXPECT_LE(std::fabs(contact.point.x), 0.55f);
        EXPECT_LE(std::fabs(contact.point.z), 0.55f);
    }
}

TEST(PhysicsWorld, SetCenterOfMassKeepsPoseAndShapes) {
    World world;
    Pose pose{{1, 2, 3}, Quat::Euler({10, 30, 0})};
    BodyId body = world.AddBody(Box({2, 1, 4}, {}, 1200));
    world.SetPose(body, pose);
    world.SetGravity({0, 0, 0});
    // A ray straight down through the body's origin. If moving the centre of mass also moved the
    // shapes, its length to the top face would change.
    RayHit before = world.Raycast({1, 10, 3}, {1, -10, 3});

    world.SetCenterOfMass(body, {0, -0.4f, 0.2f});
    Pose now = world.GetPose(body);
    EXPECT_LT(Distance(now.position, pose.position), 1e-5f);
    EXPECT_LT(Distance(Heading(now), Heading(pose)), 1e-5f);
    EXPECT_LT(Distance(UpAxis(now), UpAxis(pose)), 1e-5f);
    // The centre is given and returned relative to the body's origin, in the body's frame, even
    // though the body is rotated.
    EXPECT_EQ(world.GetCenterOfMass(body), (Vec3{0, -0.4f, 0.2f}));
    RayHit after = world.Raycast({1, 10, 3}, {1, -10, 3});
    ASSERT_TRUE(after.hit);
    EXPECT_NEAR(after.distance, before.distance, 1e-4f);

    // At rest nothing moves when the centre does.
    Simulate(world, 1);
    EXPECT_LT(Distance(world.GetPose(body).position, pose.position), 1e-4f);
}

struct TiltCase {
    std::string name;
    Vec3 centerOfMass;
    bool rightsItself;
};

class TiltedPost : public ::testing::TestWithParam<TiltCase> {};

// A 2 m post let go at 30 degrees on its edge: it falls over unless its centre is low enough
// to sit inside the edge it stands on.
TEST_P(TiltedPost, LowCentreOfMassRightsIt) {
    World world;
    world.AddBody(Ground());
    BodyId post = world.AddBody(Box({0.5f, 2, 0.5f}, {}, 10));
    world.SetCenterOfMass(post, GetParam().centerOfMass);
    // The pose places the origin, not the centre of mass. Tilted like this, the post stands on its
    // corner at x = 0.28. A centre in the middle is at x = 0, outside that corner, and tips the
    // post over; one 0.9 m lower is at x = 0.45, over the base, and brings it upright.
    world.SetPose(post, {{0, 1.0f, 0}, Quat::AxisAngle({0, 0, 1}, 30)});
    Simulate(world, 6);
    // This is 1 for a post that stands and near 0 for one lying on its side.
    float upright = UpAxis(world.GetPose(post)).y;
    if (GetParam().rightsItself) {
        EXPECT_GT(upright, 0.99f);
    } else {
        EXPECT_LT(upright, 0.1f);
    }
}

INSTANTIATE_TEST_SUITE_P(Centres, TiltedPost,
                         ::testing::Values(TiltCase{"Middle", {0, 0, 0}, false},
                                           TiltCase{"Low", {0, -0.9f, 0}, true}),
                         [](const auto& info) { return info.param.name; });

class Teleport : public ::testing::TestWithParam<Vec3> {};

// Run with the centre of mass at the origin and away from it: SetPose and GetPose must speak of
// the origin in both cases. The body does not spin, so origin and centre travel at the same
// velocity.
TEST_P(Teleport, SetPoseMovesAtOnceAndKeepsVelocity) {
    World world;
    world.SetGravity({0, 0, 0});
    BodyDesc desc = Box({1, 1, 1}, {0, 0, 0}, 2);
    desc.hasCenterOfMass = true;
    desc.centerOfMass = GetParam();
    BodyId body = world.AddBody(desc);
    world.SetVelocity(body, {3, 0, 0});
    Simulate(world, 0.5f);

    Pose target{{10, 2, -5}, Quat::Euler({0, 90, 0})};
    world.SetPose(body, target);
    Pose now = world.GetPose(body);
    EXPECT_LT(Distance(now.position, target.position), 1e-5f);
    EXPECT_LT(Distance(Heading(now), Heading(target)), 1e-5f);
    world.Step(kDt);
    Pose next = world.GetPose(body);
    // One step at 3 m/s is 0.05 m, so x should be 10.05. The velocity stays along the world's X
    // axis although the new pose is turned by 90 degrees.
    EXPECT_LT(Distance(next.position, target.position + Vec3{3, 0, 0} * kDt), 1e-4f);
    EXPECT_LT(Distance(world.GetVelocity(body), {3, 0, 0}), 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Centres, Teleport,
                         ::testing::Values(Vec3{0, 0, 0}, Vec3{0.2f, -0.4f, 0.3f}));

TEST(PhysicsWorld, KinematicBodyMovesAtItsVelocityAndPushes) {
    World world;
    world.AddBody(Ground());
    BodyDesc pusher = Box({1, 1, 1}, {0, 0.5f, 0}, 0);
    // Mass 0 with this flag gives a body that follows its set velocity and ignores gravity, so its
    // height has to stay at 0.5 m.
    pusher.kinematic = true;
    BodyId kinematic = world.AddBody(pusher);
    BodyId box = world.AddBody(Box({1, 1, 1}, {1.5f, 0.5f, 0}, 5));
    world.SetVelocity(kinematic, {2, 0, 0});
    Simulate(world, 1);
    Pose pose = world.GetPose(kinematic);
    EXPECT_NEAR(pose.position.x, 2, 1e-3f);
    EXPECT_NEAR(pose.position.y, 0.5f, 1e-5f);
    EXPECT_NEAR(world.GetVelocity(kinematic).x, 2, 1e-3f);
    // The gap at the start is 0.5 m and the box stood at 1.5, so it can only get past 2.45 by
    // being pushed most of a metre.
    EXPECT_GT(world.GetPose(box).position.x, 2.45f);
}

struct RayCase {
    std::string name;
    Vec3 from, to;
    bool ignoreNear;
    bool hit;
    // Index into the array of ids in the test, so both orders have to match. The last three fields
    // are not read when no hit is expected.
    int body;  // 0 ground, 1 near, 2 far
    float distance;
    Vec3 normal;
};

class Raycast : public ::testing::TestWithParam<RayCase> {};

TEST_P(Raycast, FindsTheClosestSolidHit) {
    const RayCase& c = GetParam();
    World world;
    BodyId ground = world.AddBody(Ground());
    BodyId nearBox = world.AddBody(Box({1, 1, 1}, {0, 1, 5}, 0));
    BodyId farBox = world.AddBody(Box({1, 1, 1}, {0, 1, 10}, 3));
    // Stands between the start of the first two rays and the boxes, from z = 1 to z = 3. A ray
    // that stopped at triggers would report this zone instead.
    BodyDesc zone = Box({2, 2, 2}, {0, 1, 2}, 0);
    zone.trigger = true;
    world.AddBody(zone);
    world.SetGravity({0, 0, 0});
    world.Step(kDt);
    BodyId bodies[] = {ground, nearBox, farBox};

    // Passing 0 ignores nothing, since no body has that id.
    RayHit hit = world.Raycast(c.from, c.to, c.ignoreNear ? nearBox : 0);
    ASSERT_EQ(hit.hit, c.hit);
    if (!c.hit) return;
    EXPECT_EQ(hit.body, bodies[c.body]);
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
    EXPECT_LT(Distance(hit.normal, c.normal), 1e-3f);
    Vec3 along = (c.to - c.from).Normalized();
    EXPECT_LT(Distance(hit.point, c.from + along * c.distance), 1e-3f);
}

// The boxes are 1 m wide, so the one at z = 5 is met at 4.5 and the one behind it at 9.5. From y =
// 5 down to its top at 1.5 is 3.5 m.
INSTANTIATE_TEST_SUITE_P(
    Cases, Raycast,
    ::testing::Values(
        RayCase{"ThroughTriggerToNearBox", {0, 1, 0}, {0, 1, 20}, false, true, 1, 4.5f, {0, 0, -1}},
        RayCase{"IgnoredBodyIsSkipped", {0, 1, 0}, {0, 1, 20}, true, true, 2, 9.5f, {0, 0, -1}},
        RayCase{"DownOntoBoxTop", {0, 5, 5}, {0, -5, 5}, false, true, 1, 3.5f, {0, 1, 0}},
        RayCase{"DownOntoGround", {20, 5, 0}, {20, -5, 0}, false, true, 0, 5, {0, 1, 0}},
        RayCase{"Miss", {20, 1, 0}, {20, 1, 20}, false, false, 0, 0, {}}),
    [](const auto& info) { return info.param.name; });

// Needs an empty world: the ground becomes body 1, the car 2 and the boxes 3 to 7. Each box stands
// 0.7 m further along X than the one below with a 5 cm gap, up to (1.3, 4.7), so the stack tumbles
// by itself. The car, driven and slightly steered, then runs into it.
void BuildBusyScene(World& world, Car& car) {
    car = SettledCar(world);
    for (int i = 0; i < 5; ++i) {
        world.AddBody(Box({1, 1, 1}, {-1.5f + 0.7f * i, 0.5f + 1.05f * i, 12}, 40));
    }
    for (WheelId wheel : car.Rear()) world.SetMotorTorque(wheel, 900);
    for (WheelId wheel : car.Front()) world.SetSteerAngle(wheel, 4);
}

// The comparisons are exact on purpose, as the same calls in the same order must give the same
// floats. The worlds are stepped in turn, so state shared between them could also show up as a
// difference.
TEST(PhysicsWorld, IdenticalWorldsStayBitIdentical) {
    World first, second;
    Car a, b;
    BuildBusyScene(first, a);
    BuildBusyScene(second, b);
    for (int i = 0; i < 500; ++i) {
        first.Step(kDt);
        second.Step(kDt);
        // Checked in every step and fatal, so the first step with a different number of collisions
        // ends the test.
        ASSERT_EQ(first.CollisionEvents().size(), second.CollisionEvents().size());
    }
    for (BodyId id = 1; id <= 7; ++id) {
        Pose p = first.GetPose(id), q = second.GetPose(id);
        EXPECT_EQ(p.position, q.position) << "body " << id;
        EXPECT_EQ(p.rotation.x, q.rotation.x);
        EXPECT_EQ(p.rotation.y, q.rotation.y);
        EXPECT_EQ(p.rotation.z, q.rotation.z);
        EXPECT_EQ(p.rotation.w, q.rotation.w);
    }
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(first.GetRpm(a.All()[i]), second.GetRpm(b.All()[i]));
    }
    // The car did drive into the boxes: the run is not trivially still.
    EXPECT_GT(first.GetPose(a.body).position.z, 5);
}

// Bodies are removed while others touch them: the car with a box dropped on its roof and a trigger
// zone around it, then the zone with that box inside.
TEST(PhysicsWorld, RemovingBodiesMidSimulationIsSafe) {
    World world;
    Car car;
    BuildBusyScene(world, car);
    BodyDesc zone = Box({6, 4, 6}, {0, 1, 0}, 0);
    zone.trigger = true;
    BodyId trigger = world.AddBody(zone);
    BodyId box = world.AddBody(Box({1, 1, 1}, {0, 3, 0}, 5));  // lands on the car
    Simulate(world, 1);

    world.RemoveBody(car.body);
    EXPECT_FALSE(world.HasBody(car.body));
    Simulate(world, 1);
    // The wheels go with their body. Their old ids may still be used: setting a torque does
    // nothing, and the readings are those of a wheel at rest in the air.
    for (WheelId wheel : car.All()) {
        world.SetMotorTorque(wheel, 100);
        EXPECT_EQ(world.GetRpm(wheel), 0);
        EXPECT_FALSE(world.IsGrounded(wheel));
    }
    world.RemoveBody(trigger);
    Simulate(world, 1);
    EXPECT_TRUE(world.HasBody(box));
    EXPECT_NEAR(world.GetPose(box).position.y, 0.5f, 0.05f);  // fell to the ground instead

    // A second car after the first is gone still drives.
    Car next = AddCar(world, {10, 1.2f, 0});
    for (WheelId wheel : next.Rear()) world.SetMotorTorque(wheel, 600);
    Simulate(world, 2);
    EXPECT_GT(world.GetVelocity(next.body).z, 1);
}

// Disabled bodies keep their place and are passed over by rays. Enabling them makes the fall start
// from there, with the wheels working again.
TEST(PhysicsWorld, DisabledBodyIsFrozenAndInvisibleUntilEnabled) {
    World world;
    BodyId ground = world.AddBody(Ground());
    Car car = AddCar(world, {0, 3, 0});
    BodyId box = world.AddBody(Box({1, 1, 1}, {0, 6, 0}, 5));
    world.SetBodyEnabled(car.body, false);
    world.SetBodyEnabled(box, false);
    world.SetBodyEnabled(box, false);  // twice is harmless
    Simulate(world, 1);
    // Exactly the starting height, since a frozen body is not moved at all.
    EXPECT_EQ(world.GetPose(car.body).position.y, 3);
    EXPECT_EQ(world.Raycast({0, 10, 0}, {0, -10, 0}).body, ground);

    world.SetBodyEnabled(car.body, true);
    world.SetBodyEnabled(box, true);
    Simulate(world, 3);
    // The usual resting height of a 1200 kg car. The 5 kg box on the roof presses the springs by
    // less than a millimetre more, well within the tolerance.
    EXPECT_NEAR(world.GetPose(car.body).position.y, 1.2f - 1200 * kG / (4 * 35000.0f), 0.01f);
    for (WheelId wheel : car.All()) EXPECT_TRUE(world.IsGrounded(wheel));
    EXPECT_EQ(world.Raycast({0, 10, 0}, {0, -10, 0}).body, box);  // resting on the car
}

TEST(PhysicsWorld, UserHandlesAndMassesComeBack) {
    World world;
    BodyDesc desc = Box({1, 1, 1}, {}, 7);
    // Larger than 32 bits can hold, so the handle has to be stored in full width.
    desc.user = 1234567890123;
    BodyId body = world.AddBody(desc);
    BodyId ground = world.AddBody(Ground());
    EXPECT_EQ(world.User(body), 1234567890123);
    EXPECT_EQ(world.GetMass(body), 7);
    EXPECT_EQ(world.GetMass(ground), 0);
    // A wheel needs a body that can move, so static ground gets the id 0, meaning no wheel. An
    // unknown body id likewise reads as 0 instead of failing.
    EXPECT_EQ(world.AddWheel(ground, WheelDesc{}), 0);
    EXPECT_EQ(world.User(999), 0);
    EXPECT_FALSE(world.HasBody(0));
}

}  // namespace
}  // namespace physics
