// On-screen controls: press, release and click; when a control can be used; keys bound to
// buttons; and layout that holds from 1280x720 to 4K.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/ui/Ui.h"

namespace enginetest {
namespace {

using namespace engine;

// Go ties a different operation to down, up and click, so the log shows which of them ran. Both
// buttons listen to Return, Add alone to Space, and Go alone to the gamepad's A.
const char* kMenu = R"({"objects": [
  {"name": "Game", "components": [{"type": "Recorder"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Go", "rect": {"anchor": [1, 0], "pivot": [1, 0], "pos": [-20, 20], "size": [200, 80]},
     "components": [{"type": "Button", "onDown": ["Recorder.Tick"], "onUp": ["Recorder.Tock"],
                     "onClick": ["Recorder.Ping"], "keys": ["Return"], "pad": ["A"]}]},
    {"name": "Panel", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [-40, -40]},
     "children": [
      {"name": "Add", "rect": {"anchor": [0, 1], "pivot": [0, 1], "pos": [10, -10], "size": [50, 30]},
       "components": [
        {"type": "Button", "keys": ["Return", "Space"],
         "onClick": [{"call": "Recorder.Add", "args": [5]}, {"call": "Recorder.Say", "args": ["hi"]}]}]}]}
  ]}
]})";

// The three pointers refer to things inside the open menu scene. A test that opens another scene
// has to fetch them again before using them.
class Controls : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Open(kMenu);
        go = ObjectAt("Canvas/Go").GetComponent<Button>();
        add = ObjectAt("Canvas/Panel/Add").GetComponent<Button>();
        game = &RecorderAt("Game");
    }
    Button* go = nullptr;
    Button* add = nullptr;
    Recorder* game = nullptr;
};

TEST_F(Controls, ReleaseAfterPressIsAClick) {
    go->Press();
    EXPECT_TRUE(go->pressed());
    EXPECT_EQ(Events("Game"), Strings{"Tick"});
    go->Release();
    EXPECT_FALSE(go->pressed());
    // Up is reported before the click.
    EXPECT_EQ(Events("Game"), (Strings{"Tick", "Tock", "Ping"}));

    // A release with no press before it is not a click.
    go->Release();
    // The release still runs onUp; it is onClick that needs the press.
    EXPECT_EQ(Events("Game"), (Strings{"Tick", "Tock", "Ping", "Tock"}));
}

TEST_F(Controls, ClickPassesTheBoundArguments) {
    add->Press();
    add->Release();
    // One click runs both bound calls, each with its own arguments.
    EXPECT_EQ(game->count, 5);
    EXPECT_EQ(game->label, "hi");
    EXPECT_TRUE(add->Binds("Recorder.Add"));
    EXPECT_FALSE(add->Binds("Recorder.Ping"));
}

TEST_F(Controls, UsableRefusesHiddenDisabledAndNonInteractableControls) {
    struct Case {
        const char* what;
        // The lambdas that use add capture this, not the pointer, so they act on the button
        // fetched after the scene is reopened.
        std::function<void()> spoil;
        const char* why;
    };
    const Case cases[] = {
        {"the control hidden", [] { ObjectAt("Canvas/Panel/Add").SetActive(false); },
         "the control is hidden"},
        {"its parent hidden", [] { ObjectAt("Canvas/Panel").SetActive(false); },
         "a parent of the control is hidden"},
        {"canvas disabled", [] { ObjectAt("Canvas").GetComponent<Canvas>()->enabled = false; },
         "its canvas 'Canvas' is disabled"},
        {"button disabled", [this] { add->enabled = false; }, "the button is disabled"},
        {"not interactable", [this] { add->interactable = false; },
         "the button is not interactable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh menu for each case undoes what the last one spoiled.
        Open(kMenu);
        add = ObjectAt("Canvas/Panel/Add").GetComponent<Button>();
        std::string why;
        // Checked before spoiling, so that the refusal below can only come from the one change
        // made in between.
        ASSERT_TRUE(Ui::Usable(ObjectAt("Canvas/Panel/Add"), &why)) << why;
        c.spoil();
        EXPECT_FALSE(Ui::Usable(ObjectAt("Canvas/Panel/Add"), &why));
        EXPECT_EQ(why, c.why);
    }
}

TEST_F(Controls, KeysPressEveryUsableButtonBoundToThem) {
    Scene& s = *Engine::Get().scene();
    Ui::DispatchKey(s, "Return", true);
    EXPECT_TRUE(go->pressed());
    EXPECT_TRUE(add->pressed());
    Ui::DispatchKey(s, "Return", false);
    // These come from Go. Add was clicked by the same key, but its operations show in count and
    // label, not in the log.
    EXPECT_EQ(Events("Game"), (Strings{"Tick", "Tock", "Ping"}));
    EXPECT_EQ(game->count, 5);

    // Gamepad buttons and keys are separate lists.
    Ui::DispatchKey(s, "A", true);
    EXPECT_FALSE(go->pressed());
    // The last argument marks a gamepad button; left out, the name is looked up among the keys,
    // where nothing is bound to A.
    Ui::DispatchKey(s, "A", true, true);
    EXPECT_TRUE(go->pressed());
    Ui::DispatchKey(s, "A", false, true);

    // A key does nothing to a control that cannot be used.
    ObjectAt("Canvas/Panel").SetActive(false);
    Ui::DispatchKey(s, "Space", true);
    Ui::DispatchKey(s, "Space", false);
    EXPECT_FALSE(add->pressed());
    EXPECT_EQ(game->count, 5);

    // A control hidden while its key is held lets go without a click.
    ObjectAt("Canvas/Panel").SetActive(true);
    Ui::DispatchKey(s, "Space", true);
    EXPECT_TRUE(add->pressed());
    ObjectAt("Canvas/Panel").SetActive(false);
    Ui::DispatchKey(s, "Space", false);
    // The release must reach a hidden control too, or it would still count as pressed when shown
    // again. Count stays at 5 because no click is made of it.
    EXPECT_FALSE(add->pressed());
    EXPECT_EQ(game->count, 5);
}

TEST_F(Controls, AKeyHeldBeforeItsButtonWasShownDoesNotPressIt) {
    Scene& s = *Engine::Get().scene();
    ObjectAt("Canvas/Panel").SetActive(false);
    Ui::DispatchKey(s, "Space", true);
    ObjectAt("Canvas/Panel").SetActive(true);  // shown with the key still down
    EXPECT_FALSE(add->pressed());
    // The button saw no press, so this release is not a click either.
    Ui::DispatchKey(s, "Space", false);
    EXPECT_FALSE(add->pressed());
    EXPECT_EQ(game->count, 0);
    // The next press of the key counts.
    Ui::DispatchKey(s, "Space", true);
    Ui::DispatchKey(s, "Space", false);
    EXPECT_EQ(game->count, 5);
}

// Show and hide are actions of the button itself, so the scene needs no Recorder. PageTwo starts
// inactive and must still be found by its path.
TEST_F(Controls, ButtonsCanSwitchPagesWithoutABehaviour) {
    Open(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Next", "components": [{"type": "Button",
         "onClick": [{"hide": "Canvas/PageOne"}, {"show": "Canvas/PageTwo"}]}]},
      {"name": "PageOne"}, {"name": "PageTwo", "active": false}]}]})");
    Button* next = ObjectAt("Canvas/Next").GetComponent<Button>();
    next->Press();
    next->Release();
    EXPECT_FALSE(ObjectAt("Canvas/PageOne").activeSelf());
    EXPECT_TRUE(ObjectAt("Canvas/PageTwo").activeSelf());
    // Such an action is looked up by its verb and path, where a call uses class and operation.
    EXPECT_TRUE(next->Binds("show Canvas/PageTwo"));
}

struct Pixels {
    float x, y, w, h;
};

TEST_F(Controls, LayoutKeepsItsPlaceAcrossScreenSizes) {
    struct Control {
        const char* path;
        Pixels at720;  // at the reference size, 1280x720
    };
    // Positions are the lower left corner, with y going up. Go: 1280 - 20 - 200 = 1060 across and
    // 20 up. Panel: stretched over the canvas and 40 smaller each way, so 1240 by 680 and centred
    // at 20, 20. Add hangs from the panel's top left: 20 + 10 = 30 across and 700 - 10 - 30 = 660
    // up.
    const Control controls[] = {
        {"Canvas/Go", {1060, 20, 200, 80}},  // bottom right, 20 in from each edge
        {"Canvas/Panel", {20, 20, 1240, 680}},
        {"Canvas/Panel/Add", {30, 660, 50, 30}},  // top left of the panel
    };
    const std::pair<float, float> screens[] = {{1280, 720}, {1920, 1080}, {3840, 2160}};
    for (const Control& c : controls)
        for (auto [w, h] : screens) {
            SCOPED_TRACE(testing::Message() << c.path << " at " << w << "x" << h);
            ScreenRect r = Ui::RectOf(ObjectAt(c.path), w, h);
            // The three screens are all 16:9, so one factor serves both axes: 1, 1.5 and 3. A
            // screen of another shape would need its own expected numbers.
            const float k = w / 1280;
            EXPECT_NEAR(r.x, c.at720.x * k, 1e-2f);
            EXPECT_NEAR(r.y, c.at720.y * k, 1e-2f);
            EXPECT_NEAR(r.w, c.at720.w * k, 1e-2f);
            EXPECT_NEAR(r.h, c.at720.h * k, 1e-2f);
        }
    // The canvas itself is not scaled from the reference size but covers the whole screen.
    ScreenRect whole = Ui::RectOf(ObjectAt("Canvas"), 3840, 2160);
    EXPECT_EQ(whole.w, 3840);
    EXPECT_EQ(whole.h, 2160);
    // Go spans 1060 to 1260 across and 20 to 100 up, so the point lies inside it. Measured from
    // the top of the screen, it would not.
    EXPECT_TRUE(Ui::RectOf(ObjectAt("Canvas/Go"), 1280, 720).Contains({1200, 50}));
}

}  // namespace
}  // namespace enginetest
