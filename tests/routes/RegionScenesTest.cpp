// The fourteen generated region scenes: each loads as its build index, holds its region
// behaviour and the vehicle placer with every reference bound, keeps its route pieces and end
// point hidden until the behaviour starts, has a transfer volume at the end of each of its roads
// and puts the vehicle down clear of them, standing on its wheels, at every start position.
#include <cmath>
#include <string>
#include <vector>

#include "VehicleScene.h"
#include "game/RouteNetwork.h"
#include "platform/engine/Registry.h"
#include "platform/physics/Body.h"

namespace vehicletest {
namespace {

using engine::Behaviour;
using engine::Collider;
using engine::Vec3;

struct RegionScene {
    int index;
    const char* cls;
    int town;
};

// Build indices of the region scenes and the towns they stand for.
const std::vector<RegionScene> kScenes = {
    {2, "JaffnaN", 1},       {3, "KilinochchiN", 2},  {4, "VavuniyaN", 4},
    {5, "AnuradapuraN", 7},  {6, "MataleN", 10},      {7, "KandyN", 11},
    {8, "NuwaraEliyaN", 14}, {9, "PolonnaruwaN", 8},  {10, "BatticaloaN", 9},
    {11, "KurunegalaN", 12}, {12, "PuttalamN", 13},   {13, "MullativuN", 3},
    {14, "MannarN", 5},      {15, "TrincomaleeN", 6},
};

const char* const kMarkers[] = {"Town", "Open", "Close", "Junction", "JunctionTwo"};

class RegionScenesTest : public VehicleScene {
protected:
    void LoadRegion(int index) {
        Engine::Get().Reset();
        Engine::Get().SetEdition("intercity");
        Engine::Get().LoadSceneNow(index);
    }
    static Behaviour* BehaviourOf(const std::string& cls) {
        for (Behaviour* b : Engine::Get().scene()->behaviours)
            if (b->classInfo()->name == cls) return b;
        return nullptr;
    }
    static GameObject* RefField(Behaviour& b, const engine::FieldInfo& f) {
        return static_cast<GameObject*>(f.get(b, 1));
    }
    // Trigger volumes standing in the scene on their own (not carried by a vehicle), other
    // than the weather zones across the roads, which change only the weather.
    static std::vector<Collider*> Volumes() {
        std::vector<Collider*> out;
        for (Collider* c : Engine::Get().scene()->Components<Collider>()) {
            GameObject* parent = c->owner()->parent();
            if (parent && parent->name == "WeatherZones") continue;
            if (c->isTrigger && !c->owner()->GetComponentInParent<engine::RigidBody>())
                out.push_back(c);
        }
        return out;
    }
    static bool Inside(const Collider& c, const Vec3& world) {
        Vec3 p = c.owner()->InverseTransformPoint(world) - c.center;
        return std::fabs(p.x) <= c.size.x / 2 && std::fabs(p.y) <= c.size.y / 2 &&
               std::fabs(p.z) <= c.size.z / 2;
    }
};

TEST_F(RegionScenesTest, EachSceneHoldsItsRegionReadyToStart) {
    for (const RegionScene& s : kScenes) {
        SCOPED_TRACE(s.cls);
        ASSERT_NO_THROW(LoadRegion(s.index));
        Behaviour* region = BehaviourOf(s.cls);
        Behaviour* placer = BehaviourOf("CarAdd");
        ASSERT_NE(region, nullptr);
        ASSERT_NE(placer, nullptr);
        for (Behaviour* b : {region, placer})
            for (const engine::FieldInfo& f : b->classInfo()->fields)
                if (f.kind == engine::FieldKind::Ref) {
                    EXPECT_NE(RefField(*b, f), nullptr) << f.name << " is not bound";
                }

        // Pieces and the end point wait hidden for the behaviour; the end point has its volume.
        for (const engine::FieldInfo& f : region->classInfo()->fields)
            if (f.kind == engine::FieldKind::Ref && RefField(*region, f)) {
                EXPECT_FALSE(RefField(*region, f)->activeSelf()) << f.name;
            }
        GameObject* endPoint = RefField(*region, *region->classInfo()->FindField("Trigger"));
        ASSERT_NE(endPoint, nullptr);
        const Collider* bay = endPoint->GetComponent<Collider>();
        ASSERT_NE(bay, nullptr);
        EXPECT_TRUE(bay->isTrigger);

        // One transfer volume where each road to a neighbouring town leaves the region.
        int roads = 0;
        for (int i = 0; i < game::RouteNetwork::kSegments; ++i) {
            const auto& seg = game::RouteNetwork::SegmentAt(i);
            roads += seg.from == s.town || seg.to == s.town;
        }
        EXPECT_EQ(static_cast<int>(Volumes().size()), roads + 1);  // and the end point's

        // An arriving vehicle must not stand in a volume that would send it straight back.
        for (const char* m : kMarkers) {
            GameObject* marker = Find(std::string("Starts/") + m);
            ASSERT_NE(marker, nullptr);
            for (Collider* v : Volumes())
                if (v->owner() != endPoint) {
                    EXPECT_FALSE(Inside(*v, marker->position()))
                        << m << " is inside " << v->owner()->name;
                }
        }
    }
}

TEST_F(RegionScenesTest, TheBusStandsOnItsWheelsAtEveryStart) {
    for (const RegionScene& s : kScenes)
        for (int start = 1; start <= 5; ++start) {
            SCOPED_TRACE(std::string(s.cls) + " at " + kMarkers[start - 1]);
            engine::SharedState::Find("CarSelect.CarMode")->Set(engine::Value::Int(1));
            engine::SharedState::Find("CarSelect.CarType")->Set(engine::Value::Int(start));
            LoadRegion(s.index);
            Frames(90);
            GameObject* bus = Find("Bus");
            Vec3 marker = Find(std::string("Starts/") + kMarkers[start - 1])->position();
            EXPECT_TRUE(bus->activeSelf());
            EXPECT_LT(engine::Distance(bus->position(), marker), 1.0f);
            std::vector<engine::WheelCollider*> wheels;
            bus->GetComponentsInChildren(wheels);
            int grounded = 0;
            for (auto* w : wheels) grounded += w->isGrounded;
            EXPECT_EQ(grounded, 4);
        }
}

}  // namespace
}  // namespace vehicletest
