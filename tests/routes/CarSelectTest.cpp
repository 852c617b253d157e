// The carousel of the menu scene with every vehicle picture hidden: a step has nothing to step
// from and changes nothing.
#include <gtest/gtest.h>

#include <string>

#include "app/GameClasses.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Shared.h"

namespace {

using engine::Engine;

// Loads the menu scene, hides the five vehicle pictures of its carousel and calls both arrow
// operations, checking that the shared codes, the pictures and the buttons stay as they were. The
// carousel is found by class name, and its fields and operations by their registered names, so the
// game classes must be registered before the scene is loaded.
int Shared(const char* name) {
    return engine::SharedState::Find(name)->Get().AsInt();
}

TEST(CarSelectTest, AStepWithNoPictureShownDoesNothing) {
    app::RegisterGameClasses();
    engine::SharedState::ResetAll();
    Engine::Get().Reset();
    Engine::Get().SetAssetsDir(INTERCITY_TEST_ASSETS);
    Engine::Get().LoadSceneFile("scenes/intercity/menu.json", 0);
    // One frame runs before the pictures are hidden, so the hiding has the last word over whatever
    // the first frame shows.
    Engine::Get().Frame(Engine::kHeadlessFrame);
    engine::Scene& scene = *Engine::Get().scene();

    engine::Behaviour* carousel = nullptr;
    for (engine::Behaviour* b : scene.behaviours)
        if (b->classInfo()->name == "CarSelect") carousel = b;
    ASSERT_NE(carousel, nullptr);
    // The cast holds only for fields that refer to a game object, as the pictures and buttons
    // asked for here do.
    auto object = [&](const char* field) {
        return static_cast<engine::GameObject*>(
            carousel->classInfo()->FindField(field)->get(*carousel, 0));
    };
    for (const char* picture : {"Bus", "Truck", "Tuk", "BusTwoSelect", "Van"})
        object(picture)->SetActive(false);

    // Both steps run in the same scene with no reset between them, so the second also starts with
    // no picture shown.
    for (const char* op : {"RighttArrow", "LeftArrow"}) {
        SCOPED_TRACE(op);
        carousel->classInfo()->FindOp(op)->call(*carousel, {});
        EXPECT_EQ(Shared("CarSelect.CarMode"), 0);
        EXPECT_EQ(Shared("CarSelect.CarType"), 0);
        for (const char* picture : {"Bus", "Truck", "Tuk", "BusTwoSelect", "Van"})
            EXPECT_FALSE(object(picture)->activeSelf()) << picture;
        EXPECT_TRUE(object("PlayBtn")->activeSelf());
        EXPECT_FALSE(object("BusUnlockBtn")->activeSelf());
        EXPECT_FALSE(object("VanUnlockBtn")->activeSelf());
    }
    Engine::Get().UnloadScene();
}

}  // namespace
