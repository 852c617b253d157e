// Body denting: the push falls off with the squared distance from the point of impact, the
// impact's strength comes from the collision, and R restores every vertex.
#include <cmath>

#include "DriveScene.h"
#include "driving/CarDamage.h"

namespace {

using namespace drivetest;
using engine::Vec3;

// A 2 m cube body on the vehicle's origin and a wheel-sized box far behind it.
std::string DamageScene(const std::string& fields, const std::string& placement = "") {
    return R"({"objects": [
      {"name": "Car", )" +
           placement + R"("components": [
        {"type": "RigidBody", "mass": 1200},
        {"type": "CarDamage", "fields": {)" +
           fields + R"(}}],
       "children": [
        {"name": "Body", "components": [{"type": "MeshRenderer", "mesh": {"shape": "box", "size": [2, 2, 2]}}]},
        {"name": "Rear", "position": [0, 0, -10], "components": [{"type": "MeshRenderer", "mesh": {"shape": "box", "size": [2, 2, 2]}}]}]}
    ]})";
}

const Vec3 kCorner{1, 1, 1};
const Vec3 kOut = Vec3{1, 1, 1}.Normalized();

class CarDamageTest : public DriveScene {
protected:
    void Start(const std::string& fields = "", const std::string& placement = "") {
        Load(DamageScene(fields, placement));
        damage = Find("Car")->GetComponent<game::CarDamage>();
        ASSERT_NE(damage, nullptr);
        body = Find("Car/Body")->GetComponent<engine::MeshRenderer>()->mesh.get();
        rear = Find("Car/Rear")->GetComponent<engine::MeshRenderer>()->mesh.get();
        original = body->vertices;
        rearOriginal = rear->vertices;
    }
    // How far each copy of the corner vertex moved; every other vertex must stay.
    std::vector<Vec3> CornerMoves() const {
        std::vector<Vec3> moves;
        for (std::size_t k = 0; k < original.size(); ++k) {
            if (original[k] == kCorner)
                moves.push_back(body->vertices[k] - original[k]);
            else
                EXPECT_EQ(body->vertices[k], original[k]) << "vertex " << k;
        }
        EXPECT_EQ(moves.size(), 3u);  // one per face meeting at the corner
        return moves;
    }
    void Hit(const Vec3& relativeVelocity, const Vec3& point, const Vec3& normal) {
        engine::Collision c;
        c.relativeVelocity = relativeVelocity;
        c.contacts.push_back({point, normal});
        Engine::Get().DeliverCollision(*Find("Car"), c);
    }

    game::CarDamage* damage = nullptr;
    engine::Mesh* body = nullptr;
    engine::Mesh* rear = nullptr;
    std::vector<Vec3> original, rearOriginal;
};

TEST_F(CarDamageTest, PushFallsOffLinearlyInTheSquaredDistance) {
    struct Case {
        float distance, force, moved;
    };
    // Range 0.5: moved = force × (1 − d² / 0.25) × maxMoveDelta (1); none at the edge or out.
    const Case cases[] = {
        {0.1f, 1, 0.96f},  {0.25f, 1, 0.75f}, {0.4f, 1, 0.36f}, {0.25f, 0.5f, 0.375f},
        {0.25f, 2, 0.75f}, {0.25f, -1, 0},    {0.5f, 1, 0},     {0.6f, 1, 0},
    };
    Start();
    EXPECT_FLOAT_EQ(damage->sqrDemRange, 0.25f);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "distance " << c.distance << ", force " << c.force);
        damage->Repair();
        damage->OnMeshForce(kCorner + kOut * c.distance, c.force);
        // With no bending, the corner moves straight away from the point: into the cube.
        for (const Vec3& m : CornerMoves()) {
            EXPECT_NEAR(m.Length(), c.moved, 1e-4f);
            if (c.moved > 0) {
                EXPECT_NEAR(engine::Dot(m.Normalized(), kOut), -1, 1e-4f);
            }
        }
    }
    EXPECT_EQ(rear->vertices, rearOriginal);  // far from every point of impact
}

TEST_F(CarDamageTest, FullBendPushesHorizontallyTowardsTheCentreLine) {
    Start(R"("impactDirManipulator": 1)");
    damage->OnMeshForce(kCorner + kOut * 0.25f, 1);
    for (const Vec3& m : CornerMoves()) {
        EXPECT_NEAR(m.Length(), 0.75f, 1e-4f);
        EXPECT_NEAR(m.y, 0, 1e-4f);
        EXPECT_NEAR(m.x, m.z, 1e-4f);
        EXPECT_LT(m.x, 0);
    }
}

TEST_F(CarDamageTest, CollisionStrengthIsTheFacingSpeedOverTheFullStrength) {
    struct Case {
        const char* what;
        Vec3 velocity, normal;
        float moved;
    };
    // The contact 0.1 out from the corner: a full push moves it 0.96.
    const Case cases[] = {
        {"head-on at full strength", {0, 0, -50}, -kOut, 0.96f},
        {"twice the full strength is capped", {0, 0, -100}, -kOut, 0.96f},
        {"half strength", {25, 0, 0}, -kOut, 0.48f},
        {"vertical, damped to a tenth", {0, -100, 0}, -kOut, 0.192f},
        {"facing away from the vehicle", {0, 0, -50}, kOut, 0},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        damage->Repair();
        Hit(c.velocity, kCorner + kOut * 0.1f, c.normal);
        for (const Vec3& m : CornerMoves()) EXPECT_NEAR(m.Length(), c.moved, 1e-4f);
    }
}

TEST_F(CarDamageTest, TurnedVehicleIsDentedInItsOwnFrame) {
    // Turned a quarter right and moved away from the origin: the corner (1, 1, 1) of the body
    // lies at (6, 1, 2) in the world.
    Start("", R"("position": [5, 0, 3], "euler": [0, 90, 0], )");
    engine::Quat turn = Find("Car")->rotation();
    Vec3 worldCorner = Find("Car")->TransformPoint(kCorner);
    EXPECT_NEAR(Distance(worldCorner, Vec3{6, 1, 2}), 0, 1e-4f);
    damage->OnMeshForce(worldCorner + turn * kOut * 0.25f, 1);
    for (const Vec3& m : CornerMoves()) EXPECT_NEAR(Distance(m, kOut * -0.75f), 0, 1e-4f);
}

TEST_F(CarDamageTest, CollisionWithoutContactsDentsNothing) {
    Start();
    engine::Collision c;
    c.relativeVelocity = {0, 0, -50};
    Engine::Get().DeliverCollision(*Find("Car"), c);
    EXPECT_EQ(body->vertices, original);
}

TEST_F(CarDamageTest, DentsAccumulateAndTheRKeyRestoresEveryVertex) {
    Start();
    std::vector<Vec3> normals = body->normals;
    engine::Input::SetKey("R", true);
    Frame();  // a repair before any dent changes nothing
    engine::Input::SetKey("R", false);
    EXPECT_EQ(body->vertices, original);

    damage->OnMeshForce(kCorner + kOut * 0.25f, 1);
    damage->OnMeshForce(kCorner + kOut * 0.25f, 1);
    for (const Vec3& m : CornerMoves()) EXPECT_GT(m.Length(), 0.75f);  // two dents stacked
    EXPECT_EQ(body->normals, normals);                                 // a dent keeps the normals

    unsigned version = body->version;
    Frame();  // no key, no repair
    EXPECT_NE(body->vertices, original);
    engine::Input::SetKey("R", true);
    Frame();
    EXPECT_EQ(body->vertices, original);
    EXPECT_GT(body->version, version);
    ASSERT_EQ(body->normals.size(), normals.size());
    for (std::size_t k = 0; k < normals.size(); ++k)
        EXPECT_NEAR(engine::Dot(body->normals[k], normals[k]), 1, 1e-4f) << k;
}

TEST_F(CarDamageTest, MeshListLimitsTheDentedMeshes) {
    Start(R"("MeshList": ["/Car/Rear"])");
    EXPECT_EQ(damage->meshfilters.size(), 1u);
    damage->OnMeshForce(kCorner + kOut * 0.1f, 1);
    EXPECT_EQ(body->vertices, original);
    damage->OnMeshForce(Vec3{1, 1, -9} + kOut * 0.1f, 1);
    EXPECT_NE(rear->vertices, original);
}

}  // namespace
