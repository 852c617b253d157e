// The garage bus placer: which of the two buses shows, and where the pack goes for each start
// code, from the thirty start values of the scene.
#include <string>
#include <vector>

#include "VehicleScene.h"
#include "game/GarageScriptState.h"
#include "platform/engine/Log.h"

namespace vehicletest {
namespace {

using game::GarageScriptState;

class BusAddTest : public VehicleScene {};

TEST_F(BusAddTest, TheFirstBusShowsOnlyForBusModeOne) {
    struct Case {
        int mode;
        bool first;
    } cases[] = {{0, false}, {1, true}, {2, false}, {-1, false}, {7, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("bus mode " + std::to_string(c.mode));
        GarageScriptState::BusMod = c.mode;
        Load("busadd.json");
        Frames(1);
        EXPECT_EQ(Find("BusPack/Bus")->activeSelf(), c.first);
        EXPECT_EQ(Find("BusPack/BusTwo")->activeSelf(), !c.first);
    }
}

TEST_F(BusAddTest, PutsThePackAtTheStartItsCodeNames) {
    // The fixture gives start n the position (10n + 1, 0.4 + n / 10, 10n + 2) and the
    // rotation (2n - 1, 10n, 2n).
    for (int type = 1; type <= 5; ++type) {
        SCOPED_TRACE("start " + std::to_string(type));
        GarageScriptState::BusMod = 1;
        GarageScriptState::BusType = type;
        Load("busadd.json");
        Frames(1);
        GameObject* pack = Find("BusPack");
        float n = static_cast<float>(type);
        ExpectNear(pack->position(), {10 * n + 1, 0.4f + n / 10, 10 * n + 2}, 1e-4f);
        ExpectSameAngles(pack->eulerAngles(), {2 * n - 1, 10 * n, 2 * n}, 1e-3f);
        // The buses ride along inside the pack.
        ExpectNear(Find("BusPack/Bus")->position(), pack->position(), 1e-4f);
    }
}

TEST_F(BusAddTest, OtherStartCodesLeaveThePackWhereTheSceneHasIt) {
    for (int type : {0, 6, -3}) {
        SCOPED_TRACE("start " + std::to_string(type));
        GarageScriptState::BusMod = 2;
        GarageScriptState::BusType = type;
        Load("busadd.json");
        Frames(1);
        ExpectNear(Find("BusPack")->position(), {-5, 0, 7}, 1e-5f);
        EXPECT_NEAR(Find("BusPack")->eulerAngles().y, 30.0f, 1e-3f);
        EXPECT_TRUE(Find("BusPack/BusTwo")->activeSelf());
    }
}

TEST_F(BusAddTest, ABusPackNotSetIsReported) {
    std::vector<std::string> errors;
    int id = engine::Log::AddListener([&](engine::LogLevel level, const std::string& text) {
        if (level == engine::LogLevel::Error) errors.push_back(text);
    });
    GarageScriptState::BusMod = 1;
    GarageScriptState::BusType = 1;
    Load("busadd_unset.json");
    Frames(1);
    engine::Log::RemoveListener(id);
    EXPECT_TRUE(Find("Bus1")->activeSelf());
    EXPECT_FALSE(Find("Bus2")->activeSelf());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("BusAdd"), std::string::npos) << errors[0];
}

}  // namespace
}  // namespace vehicletest
