// The generated tour scene with Bullet physics: for each tour the bus put down in its first
// trigger brings up the second, the second makes the guide wave, the bay ends the tour with the
// completion panel, and nothing along the way logs an error; another vehicle in the first
// trigger leaves the second hidden.
#include <string>
#include <vector>

#include "VehicleScene.h"
#include "game/CarSelectState.h"
#include "game/TourSelectState.h"
#include "platform/engine/Log.h"

namespace vehicletest {
namespace {

using game::CarSelectState;
using game::TourSelectState;

const char* const kTours[] = {"LotusTower", "Planetarium", "Stadium"};

class TourSceneTest : public VehicleScene {
protected:
    void SetUp() override {
        VehicleScene::SetUp();
        listener_ = engine::Log::AddListener([this](engine::LogLevel level, const std::string& t) {
            if (level == engine::LogLevel::Error) errors.push_back(t);
        });
    }
    void TearDown() override {
        engine::Log::RemoveListener(listener_);
        VehicleScene::TearDown();
    }
    void LoadTour(int tour, int carMode) {
        TourSelectState::Tour = tour;
        CarSelectState::CarMode = carMode;
        CarSelectState::CarType = 1;
        Engine::Get().Reset();
        Engine::Get().SetEdition("tours");
        Engine::Get().LoadSceneNow(3);
        Frames(1);
    }
    // The vehicle set down on the road in the middle of a volume, as if it had driven there.
    void PutInto(const std::string& vehicle, const std::string& volume) {
        GameObject* v = Find(vehicle);
        GameObject* at = Find(volume);
        engine::Vec3 p = at->position();
        v->SetPosition({p.x, p.y + 0.3f, p.z});
        v->SetEulerAngles(at->eulerAngles());
    }
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
    bool Shown(const std::string& path) const { return Find(path)->activeSelf(); }

    std::vector<std::string> errors;
    int listener_ = 0;
};

TEST_F(TourSceneTest, TheBusDrivesEachTourThroughItsTriggersToThePanel) {
    for (int tour = 1; tour <= 3; ++tour) {
        const std::string name = kTours[tour - 1];
        SCOPED_TRACE(name);
        LoadTour(tour, 1);
        const std::string group = "Tours/" + name;
        ASSERT_TRUE(Shown(group));
        ASSERT_TRUE(Shown("Destinations/" + name));
        EXPECT_TRUE(Shown("Bus"));

        PutInto("Bus", group + "/First");
        Seconds(3.5);
        EXPECT_FALSE(Shown(group + "/First"));
        ASSERT_TRUE(Shown(group + "/Second"));

        PutInto("Bus", group + "/Second");
        Seconds(0.5);
        EXPECT_FALSE(Shown(group + "/NormalMan"));
        EXPECT_TRUE(Shown(group + "/AnimMan"));
        Seconds(2);
        EXPECT_FALSE(Shown(group + "/AnimMan"));
        EXPECT_FALSE(Shown(group + "/Second"));

        PutInto("Bus", "Destinations/" + name);
        Seconds(0.5);
        EXPECT_FALSE(Shown("Destinations"));
        EXPECT_FALSE(Shown("TourCanvas/CompletePanel"));
        Seconds(15);
        EXPECT_TRUE(Shown("TourCanvas/CompletePanel"));
        EXPECT_TRUE(errors.empty()) << errors.front();
    }
}

TEST_F(TourSceneTest, TheTruckInTheFirstTriggerLeavesTheSecondHidden) {
    LoadTour(2, 2);
    ASSERT_TRUE(Shown("Truck"));
    PutInto("Truck", "Tours/Planetarium/First");
    Seconds(4);
    EXPECT_TRUE(Shown("Tours/Planetarium/First"));
    EXPECT_FALSE(Shown("Tours/Planetarium/Second"));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace vehicletest
