// The wheel-model followers: Wheel puts its model on the physics wheel's pose at every physics
// step; FakeWheel keeps its own x and z and takes the height and turn of a reference model.
#include "DriveScene.h"
#include "driving/FakeWheel.h"
#include "driving/Wheel.h"

namespace {

using namespace drivetest;
using engine::Quat;
using engine::Vec3;

class WheelTest : public DriveScene {};

TEST_F(WheelTest, ModelTakesThePhysicsWheelsPoseAtEachStep) {
    Load(R"({"objects": [
      {"name": "Car", "components": [{"type": "RigidBody"}],
       "children": [{"name": "W", "components": [{"type": "WheelCollider"}]}]},
      {"name": "Model"},
      {"name": "Follower", "components": [{"type": "Wheel", "fields": {
        "wheelCollider": "/Car/W", "wheelModel": "/Model"}}]}]})");
    auto* wheel = WheelAt("Car/W");
    wheel->worldPosition = {1, 0.3f, -2};
    wheel->worldRotation = Quat::Euler({40, 10, 0});
    for (int k = 0; k < 3; ++k) Frame();  // time enough for a physics step
    ASSERT_GT(Engine::Get().physicsSteps(), 0);
    GameObject* model = Find("Model");
    EXPECT_NEAR(Distance(model->position(), wheel->worldPosition), 0, 1e-5f);
    Quat r = model->rotation();
    EXPECT_NEAR(std::fabs(r.x * wheel->worldRotation.x + r.y * wheel->worldRotation.y +
                          r.z * wheel->worldRotation.z + r.w * wheel->worldRotation.w),
                1, 1e-5f);
}

TEST_F(WheelTest, FakeWheelRidesWithItsReferenceButKeepsItsPlace) {
    Load(R"({"objects": [
      {"name": "Ref", "position": [1, 0.5, 2]},
      {"name": "Fake", "position": [1, 0.5, -1], "components": [{"type": "FakeWheel", "fields": {
        "referenceWheel": "/Ref"}}]}]})");
    GameObject* fake = Find("Fake");
    auto* follower = fake->GetComponent<game::FakeWheel>();
    EXPECT_EQ(follower->fakeWheel.get(), fake);

    GameObject* ref = Find("Ref");
    ref->SetPosition({3, 0.8f, 4});
    ref->SetEulerAngles({30, 15, 0});
    Frame();
    EXPECT_NEAR(Distance(fake->position(), Vec3{1, 0.8f, -1}), 0, 1e-5f);
    EXPECT_NEAR(Distance(follower->newPosition, Vec3{1, 0.8f, -1}), 0, 1e-5f);
    EXPECT_NEAR(Distance(fake->forward(), ref->forward()), 0, 1e-5f);
    EXPECT_NEAR(Distance(fake->up(), ref->up()), 0, 1e-5f);
}

}  // namespace
