// The five vehicle prefabs: the parts later code drives are there and rest as a parked vehicle
// would, and on a flat ground each vehicle stands still on its wheels and drives forward under
// torque on its driven wheels.
#include <cmath>
#include <string>
#include <vector>

#include "VehicleScene.h"
#include "platform/physics/Body.h"
#include "platform/render/Render.h"

namespace vehicletest {
namespace {

using engine::Vec3;
using engine::WheelCollider;

struct Vehicle {
    std::string root;
    float mass;
    int wheels, wheelModels;
    std::vector<std::string> driven;  // physics wheels under WheelColliders
    float torque;                     // N m on each driven wheel, about 1 m/s^2
    std::vector<std::string> doors;   // two-state door parts: <part>Closed and <part>Open
    std::string mirrors = "";         // the group the two mirrors hang in, when not the root
};

const std::vector<Vehicle> kVehicles = {
    {"Bus",
     11000,
     4,
     4,
     {"WheelBL", "WheelBR"},
     2750,
     {"Passenger", "Driver", "Shutter", "DeckLid"},
     "Parts/MirrorSetOne/"},  // the garage's first mirror set
    {"Truck",
     9000,
     6,
     14,
     {"ThreeL", "ThreeR", "BackOne", "BackTwo"},
     1170,
     {"Passenger", "Driver", "Shutter"}},
    {"Tuk", 450, 4, 3, {"WheelBL", "WheelBR"}, 50, {}},
    {"BusTwo",
     10000,
     4,
     4,
     {"WheelBL", "WheelBR"},
     2500,
     {"Passenger", "Driver", "Shutter", "DeckLid"}},
    {"Van", 2200, 4, 4, {"WheelBL", "WheelBR"}, 363, {"Passenger", "Driver", "DeckLid"}},
};

// Shown at rest, and hidden at rest: lamps off, doors closed, hands on the wheel and the gear.
const std::vector<std::string> kShown = {"Body",
                                         "Cabin/SteeringWheel",
                                         "Cabin/Driver/RightHand",
                                         "Cabin/Driver/GearHand",
                                         "Cabin/Dashboard",
                                         "Wipers/Parked",
                                         "CameraPoints/Cabin",
                                         "CameraPoints/Follow",
                                         "CameraPoints/LeftSide",
                                         "CameraPoints/RightSide",
                                         "CameraPoints/Back",
                                         "ChaseCamera"};
const std::vector<std::string> kHidden = {"Lamps/HeadLights",
                                          "Lamps/BrakeLights",
                                          "Lamps/ReverseLights",
                                          "Lamps/LeftSignal",
                                          "Lamps/RightSignal",
                                          "Lamps/InLight",
                                          "Lamps/LED",
                                          "Cabin/Driver/SignalHand",
                                          "Cabin/Driver/HornHand",
                                          "Cabin/Dashboard/OilLamp",
                                          "Wipers/Moving"};

class VehiclePrefabTest : public VehicleScene {
protected:
    void SetUp() override {
        VehicleScene::SetUp();
        Load("placement.json");  // no vehicle chosen: the placer leaves them where they stand
        Find("Van")->SetActive(true);
    }
    std::vector<WheelCollider*> Wheels(const Vehicle& v) const {
        std::vector<WheelCollider*> out;
        Find(v.root)->GetComponentsInChildren(out);
        return out;
    }
};

TEST_F(VehiclePrefabTest, EachVehicleHasThePartsLaterCodeDrives) {
    for (const Vehicle& v : kVehicles) {
        SCOPED_TRACE(v.root);
        GameObject* root = Find(v.root);
        EXPECT_EQ(root->tag, "Finish");
        auto* body = root->GetComponent<engine::RigidBody>();
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->mass, v.mass);
        EXPECT_EQ(Wheels(v).size(), static_cast<size_t>(v.wheels));
        EXPECT_EQ(Find(v.root + "/WheelModels")->children().size(),
                  static_cast<size_t>(v.wheelModels));
        for (auto& p : kShown) EXPECT_TRUE(Find(v.root + "/" + p)->activeSelf()) << p;
        for (const char* m : {"LeftMirror", "RightMirror"})
            EXPECT_TRUE(Find(v.root + "/" + v.mirrors + m)->activeSelf()) << m;
        for (auto& p : kHidden) EXPECT_FALSE(Find(v.root + "/" + p)->activeSelf()) << p;
        for (auto& d : v.doors) {
            EXPECT_TRUE(Find(v.root + "/Doors/" + d + "Closed")->activeSelf()) << d;
            EXPECT_FALSE(Find(v.root + "/Doors/" + d + "Open")->activeSelf()) << d;
        }
        // Head lamps throw a beam forward; the other lamps glow where they are.
        std::vector<engine::Light*> heads;
        Find(v.root + "/Lamps/HeadLights")->GetComponentsInChildren(heads);
        int spots = 0;
        for (auto* l : heads) spots += l->type == engine::Light::Type::Spot;
        EXPECT_GE(spots, 1);
        auto* cam = Find(v.root + "/ChaseCamera")->GetComponent<engine::Camera>();
        ASSERT_NE(cam, nullptr);
        EXPECT_EQ(cam->depth, 1);
        EXPECT_LT(cam->gameObject().localPosition().z, 0.0f);  // behind
        EXPECT_GT(cam->gameObject().localPosition().y, 2.0f);  // and above
    }
}

TEST_F(VehiclePrefabTest, WithoutTorqueEachVehicleStandsStillOnItsWheels) {
    Frames(60);  // settle onto the springs
    std::vector<Vec3> settled;
    for (const Vehicle& v : kVehicles) settled.push_back(Find(v.root)->position());
    Frames(180);
    for (size_t i = 0; i < kVehicles.size(); ++i) {
        const Vehicle& v = kVehicles[i];
        SCOPED_TRACE(v.root);
        Vec3 p = Find(v.root)->position();
        EXPECT_LT(std::hypot(p.x - settled[i].x, p.z - settled[i].z), 0.02f);
        EXPECT_NEAR(p.y, settled[i].y, 0.01f);
        // The springs carry the weight with the body where it was built: root on the ground.
        EXPECT_NEAR(p.y, 0.0f, 0.05f);
        EXPECT_GT(Find(v.root)->up().y, 0.999f);
        for (WheelCollider* w : Wheels(v)) {
            EXPECT_TRUE(w->isGrounded) << w->owner()->name;
            // The wheel's centre a radius above the ground, where the wheel model is.
            EXPECT_NEAR(w->worldPosition.y, w->radius, 0.05f) << w->owner()->name;
        }
    }
}

TEST_F(VehiclePrefabTest, TorqueOnTheDrivenWheelsTakesEachVehicleForward) {
    std::vector<Vec3> start, forward;
    for (const Vehicle& v : kVehicles) {
        start.push_back(Find(v.root)->position());
        forward.push_back(Find(v.root)->forward());
    }
    for (int frame = 0; frame < 180; ++frame) {
        for (const Vehicle& v : kVehicles)
            for (auto& n : v.driven)
                Find(v.root + "/WheelColliders/" + n)->GetComponent<WheelCollider>()->motorTorque =
                    v.torque;
        Frames(1);
    }
    for (size_t i = 0; i < kVehicles.size(); ++i) {
        const Vehicle& v = kVehicles[i];
        SCOPED_TRACE(v.root);
        GameObject* root = Find(v.root);
        Vec3 moved = root->position() - start[i];
        float along = moved.x * forward[i].x + moved.z * forward[i].z;
        float across = std::fabs(moved.x * forward[i].z - moved.z * forward[i].x);
        EXPECT_GT(along, 2.5f);  // about 4.5 m at 1 m/s^2 for 3 s
        EXPECT_LT(along, 7.0f);
        EXPECT_LT(across, 0.2f);
        EXPECT_GT(root->up().y, 0.99f);
        EXPECT_NEAR(root->position().y, 0.0f, 0.08f);
        for (WheelCollider* w : Wheels(v)) EXPECT_TRUE(w->isGrounded) << w->owner()->name;
        EXPECT_GT(root->GetComponent<engine::RigidBody>()->SpeedKmh(), 5.0f);
    }
}

}  // namespace
}  // namespace vehicletest
