// Pause, the loading timers and the first-run panel of a driving scene.
#include <gtest/gtest.h>

#include "FrontendScene.h"
#include "frontend/EditionSwitch.h"
#include "frontend/OpenPanelSet.h"
#include "frontend/ResumeMenu.h"
#include "platform/engine/Log.h"

namespace {

using engine::Engine;
using game::Prefs;

// Runs the driving fixture through its loading timers, pause menu and first-run panel, moving time
// on with `Run` or single frames and reading canvases, the time scale and pending loads. Pausing
// sets the time scale to 0, and the tests check that resuming or leaving the scene brings it back
// to 1. A second fixture tries the edition switch and gathers the error lines it logs, so that a
// refusal can be told from a success.
class PauseTest : public frontendtest::FrontendTest {
protected:
    // Looked up on each call, because a test may load the scene again and needs the menu of the
    // current one.
    game::ResumeMenu* Pause() { return engine::FindObjectOfType<game::ResumeMenu>(); }
    static bool Enabled(const char* path) {
        return Find(path)->GetComponent<engine::Canvas>()->enabled;
    }
};

TEST_F(PauseTest, LoadingTimersRunOnGameTime) {
    Load("driving");
    // 2.9 and then 3.1 seconds in all lie on either side of the change from the loading canvas to
    // the driving one, at about 3 seconds. The later `Run` reaches 5.1, past the end of the hint
    // and the menu's loading canvas.
    Run(2.9);
    EXPECT_TRUE(Enabled("LoadCanvas"));
    EXPECT_FALSE(Enabled("DriveCanvas"));
    Run(0.2);
    EXPECT_FALSE(Enabled("LoadCanvas"));
    EXPECT_TRUE(Enabled("DriveCanvas"));
    EXPECT_TRUE(Shown("PauseHint"));
    EXPECT_FALSE(Enabled("MenuCanvas"));
    Run(2.0);
    EXPECT_FALSE(Shown("PauseHint"));
    EXPECT_FALSE(Enabled("MenuLoading"));
    EXPECT_TRUE(Enabled("MenuCanvas"));
}

TEST_F(PauseTest, PausedTimersWaitAndGoOnWhereTheyStopped) {
    Load("driving");
    Run(2.0);
    Pause()->pauseBtn();
    EXPECT_TRUE(Shown("PauseMenu"));
    EXPECT_EQ(Engine::Get().timeScale(), 0);
    long long steps = Engine::Get().physicsSteps();
    // Timers running on real time would have passed the 3 second mark long before these frames
    // end.
    for (int i = 0; i < 600; ++i) Frame();  // ten seconds of frames
    EXPECT_EQ(Engine::Get().physicsSteps(), steps);
    EXPECT_FALSE(Enabled("DriveCanvas"));
    EXPECT_TRUE(Shown("PauseHint"));
    Pause()->CancelBtn();
    EXPECT_FALSE(Shown("PauseMenu"));
    EXPECT_EQ(Engine::Get().timeScale(), 1);
    // The pause came at 2.0 seconds, so 0.9 more gives 2.9, still too early, and the next 0.2
    // gives 3.1.
    Run(0.9);
    EXPECT_FALSE(Enabled("DriveCanvas"));
    Run(0.2);
    EXPECT_TRUE(Enabled("DriveCanvas"));
}

TEST_F(PauseTest, LeavingAPausedSceneSetsTimeGoing) {
    for (bool restart : {false, true}) {
        SCOPED_TRACE(restart);
        Load("driving", 2);
        Pause()->pauseBtn();
        restart ? Pause()->Restart() : Pause()->MainMenu();
        // Read with no frame in between: the button itself must restore the time scale, while the
        // load is still pending.
        EXPECT_EQ(Engine::Get().timeScale(), 1);
        EXPECT_TRUE(Engine::Get().LoadPending());
    }
}

TEST_F(PauseTest, AnotherWayOutOfAPausedSceneSetsTimeGoingBeforeTheLoad) {
    // Loaded as scene 2, so the index 0 checked at the end can only come from the new load.
    Load("driving", 2);
    Pause()->pauseBtn();
    Frame();
    EXPECT_EQ(Engine::Get().timeScale(), 0);  // paused frames stay paused
    // Called directly, without any `ResumeMenu` button, so the time scale must be restored by the
    // load itself during the next frame.
    engine::LoadScene(0);                     // the completion panel's button, say
    Frame();
    EXPECT_EQ(Engine::Get().ActiveSceneIndex(), 0);
    EXPECT_EQ(Engine::Get().timeScale(), 1);
}

TEST_F(PauseTest, FirstRunPanelShowsUntilDismissedOnce) {
    Load("driving");
    EXPECT_TRUE(Shown("OpenPanel"));
    Load("driving");
    EXPECT_TRUE(Shown("OpenPanel"));  // not dismissed yet: again
    engine::FindObjectOfType<game::OpenPanelSet>()->PanelBtn();
    EXPECT_FALSE(Shown("OpenPanel"));
    // The dismissal is stored under this key, outside the scene, which is how the next load knows
    // to keep the panel hidden.
    EXPECT_EQ(Prefs().GetInt("EE"), 1);
    Load("driving");
    EXPECT_FALSE(Shown("OpenPanel"));
    EXPECT_EQ(engine::FindObjectOfType<game::OpenPanelSet>()->FirstOpen, 1);
}

class EditionSwitchTest : public frontendtest::FrontendTest {
protected:
    void SetUp() override {
        FrontendTest::SetUp();
        listener_ = engine::Log::AddListener([this](engine::LogLevel level, const std::string& l) {
            if (level == engine::LogLevel::Error) errors_ += l + "\n";
        });
    }
    void TearDown() override {
        // The listener captures `this`, so it must be gone before the fixture is destroyed, or a
        // later error line would be appended to a dead string.
        engine::Log::RemoveListener(listener_);
        FrontendTest::TearDown();
    }
    int listener_ = 0;
    std::string errors_;
};

TEST_F(EditionSwitchTest, EachEditionOpensItsOwnMenu) {
    Load("driving", 5);
    game::EditionSwitch sw;
    sw.Classic();
    EXPECT_EQ(Engine::Get().Edition(), "classic");
    EXPECT_TRUE(Engine::Get().LoadPending());
    // Called while the load from `Classic()` is still pending, so a second switch must be accepted
    // before any frame has run.
    sw.Intercity();
    EXPECT_EQ(Engine::Get().Edition(), "intercity");
    EXPECT_TRUE(errors_.empty()) << errors_;
}

TEST_F(EditionSwitchTest, AnEditionWithoutAMenuIsRefusedAndNothingChanges) {
    // The fixture assets list an edition with no scene 0.
    Engine::Get().SetAssetsDir(std::string(INTERCITY_TEST_FIXTURES) + "/frontend/assets");
    // Gives the value that both refused switches below must leave in place.
    Engine::Get().SetEdition("intercity");
    game::EditionSwitch sw;
    sw.Tours();
    EXPECT_EQ(Engine::Get().Edition(), "intercity");
    EXPECT_FALSE(Engine::Get().LoadPending());
    EXPECT_NE(errors_.find("\"tours\" has no menu"), std::string::npos) << errors_;
    // Emptied so that the next search sees only what `Classic()` logs. That edition is refused for
    // another reason: these assets do not list it at all.
    errors_.clear();
    sw.Classic();
    EXPECT_EQ(Engine::Get().Edition(), "intercity");
    EXPECT_NE(errors_.find("unknown edition \"classic\""), std::string::npos) << errors_;
}

}  // namespace
