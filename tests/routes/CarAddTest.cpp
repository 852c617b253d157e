// The vehicle placer with the five real vehicles: each vehicle at each start marker, the codes
// that leave the scene alone, and a start marker the scene forgot.
#include <string>
#include <vector>

#include "VehicleScene.h"
#include "game/CarSelectState.h"
#include "platform/engine/Log.h"
#include "platform/render/Render.h"

namespace vehicletest {
namespace {

using game::CarSelectState;

// Sets the vehicle and start codes, loads a placement scene, runs one frame and checks which
// vehicle shows and where it stands. The two lists turn codes into object names by code minus one,
// so their order matters: vehicle 2 is Truck and start 3 is Close. The codes are held outside the
// scene, so each case sets both before it loads.
const std::vector<std::string> kVehicles = {"Bus", "Truck", "Tuk", "BusTwo", "Van"};
const std::vector<std::string> kStarts = {"Town", "Open", "Close", "Junction", "JunctionTwo"};

class CarAddTest : public VehicleScene {};

TEST_F(CarAddTest, ShowsTheChosenVehicleAtTheNamedStart) {
    for (int mode = 1; mode <= 5; ++mode)
        for (int type = 1; type <= 5; ++type) {
            SCOPED_TRACE("vehicle " + std::to_string(mode) + ", start " + std::to_string(type));
            CarSelectState::CarMode = mode;
            CarSelectState::CarType = type;
            Load("placement.json");
            Frames(1);
            // Checks the other four as well as the chosen one: with mode 3 only Tuk may be active.
            for (int v = 1; v <= 5; ++v)
                EXPECT_EQ(Find(kVehicles[v - 1])->activeSelf(), v == mode) << kVehicles[v - 1];
            GameObject* vehicle = Find(kVehicles[mode - 1]);
            GameObject* start = Find(kStarts[type - 1]);
            ExpectNear(vehicle->position(), start->position(), 1e-4f);
            ExpectSameAngles(vehicle->eulerAngles(), start->eulerAngles(), 1e-3f);
            // Only the shown vehicle's chase camera can draw.
            for (auto* cam : Engine::Get().scene()->Components<engine::Camera>())
                EXPECT_EQ(cam->isActiveAndEnabled(), cam->gameObject().parent() == vehicle);
        }
}

TEST_F(CarAddTest, CodesOutsideOneToFiveLeaveTheSceneAsItWas) {
    struct Codes {
        int mode, type;
    } cases[] = {{0, 0}, {0, 1}, {1, 0}, {6, 1}, {1, 6}, {-1, 3}, {3, -2}};
    // Several pairs join one good code with one bad, such as {1, 6}, so a bad code on either side
    // must be enough to leave both visibility and position alone.
    for (const Codes& c : cases) {
        SCOPED_TRACE("vehicle " + std::to_string(c.mode) + ", start " + std::to_string(c.type));
        CarSelectState::CarMode = c.mode;
        CarSelectState::CarType = c.type;
        Load("placement.json");
        // Taken between the load and the first frame, so these are the positions from the scene
        // file.
        std::vector<engine::Vec3> before;
        for (auto& v : kVehicles) before.push_back(Find(v)->position());
        Frames(1);
        for (size_t i = 0; i < kVehicles.size(); ++i) {
            GameObject* v = Find(kVehicles[i]);
            // The scene starts with Van hidden and the other four shown, a mix that no single
            // vehicle choice would produce.
            EXPECT_EQ(v->activeSelf(), kVehicles[i] != "Van") << kVehicles[i];
            ExpectNear(v->position(), before[i], 1e-5f);
        }
        EXPECT_NEAR(Find("Van")->eulerAngles().y, 180.0f, 1e-3f);
    }
}

TEST_F(CarAddTest, AStartMarkerNotSetIsReportedAndTheVehicleStays) {
    std::vector<std::string> errors;
    int id = engine::Log::AddListener([&](engine::LogLevel level, const std::string& text) {
        if (level == engine::LogLevel::Error) errors.push_back(text);
    });
    // Vehicle 2 is Truck and start 3 is the marker left unset. The choice of vehicle still takes
    // effect, so Truck shows and Bus hides; only the move is skipped, with one error that names
    // the start.
    CarSelectState::CarMode = 2;
    CarSelectState::CarType = 3;
    Load("placement_unset.json");
    Frames(1);
    engine::Log::RemoveListener(id);
    EXPECT_TRUE(Find("Truck")->activeSelf());
    EXPECT_FALSE(Find("Bus")->activeSelf());
    ExpectNear(Find("Truck")->position(), {3, 0, 4}, 1e-5f);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("CarAdd"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("start 3"), std::string::npos) << errors[0];
}

}  // namespace
}  // namespace vehicletest
