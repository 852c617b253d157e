// Fingers and gamepads reach the on-screen controls the way the mouse and keyboard do: a
// finger on a button presses it and lifting it clicks; a pad button bound to a control
// presses and releases it.
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/desktop/DesktopInput.h"
#include "platform/desktop/VirtualPad.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneLoader.h"
#include "platform/input/Input.h"
#include "platform/ui/Ui.h"

using namespace engine;

namespace {

// A button in the middle of the screen that opens a page when clicked, bound to pad "a".
const char* kScene =
    R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
  {"name": "Open", "rect": {"anchor": [0.5, 0.5], "size": [200, 100]},
   "components": [{"type": "Image"}, {"type": "Button", "pad": ["a"], "onClick": [{"show": "Canvas/Page"}]}]},
  {"name": "Page", "active": false}]}]})";

// Loads kScene into a freshly reset engine and feeds SDL events to a DesktopInput of its own.
// button_ and page_ belong to the scene loaded in SetUp, so a test that replaces scene_ must not
// use them afterwards. input_ is declared last and is therefore destroyed before the scene.
class InputDevices : public ::testing::Test {
protected:
    void SetUp() override {
        // The engine is shared by the whole process, so what an earlier test left in it is cleared
        // before the scene loads.
        Engine::Get().Reset();
        scene_ = SceneLoader::LoadText(kScene, "devices.json", Engine::Get());
        button_ = scene_->Find("Canvas/Open")->GetComponent<Button>();
        page_ = scene_->Find("Canvas/Page");
        // In this view the normalised point 0.5, 0.5 is pixel 640, 360, the middle of the button.
        input_.SetView(1280, 720, 1, 1);
    }

    std::unique_ptr<Scene> scene_;
    Button* button_ = nullptr;
    GameObject* page_ = nullptr;
    desktop::DesktopInput input_;
};

// The touch and finger ids are the same in each event, so a down, a motion and an up made here
// belong to one finger.
SDL_Event Finger(Uint32 type, float x, float y) {
    SDL_Event ev{};
    ev.type = type;
    ev.tfinger.touchId = 1;
    ev.tfinger.fingerId = 7;
    ev.tfinger.x = x;  // normalised window coordinates, origin top left
    ev.tfinger.y = y;
    return ev;
}

TEST_F(InputDevices, AFingerPressesAndClicksAButton) {
    input_.Handle(Finger(SDL_FINGERDOWN, 0.5f, 0.5f), scene_.get());
    EXPECT_TRUE(button_->pressed());
    EXPECT_EQ(Input::TouchCount(), 1);
    // The press alone must not open the page; the click comes with the lift.
    EXPECT_FALSE(page_->activeSelf());
    // The finger slides by 0.02 of the height, 14.4 pixels, before it lifts. That is still inside
    // the button, so it counts as a click.
    input_.Handle(Finger(SDL_FINGERUP, 0.5f, 0.52f), scene_.get());
    EXPECT_FALSE(button_->pressed());
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_TRUE(page_->activeSelf());
}

TEST_F(InputDevices, AFingerLiftedAwayFromTheButtonDoesNotClick) {
    input_.Handle(Finger(SDL_FINGERDOWN, 0.5f, 0.5f), scene_.get());
    // This is pixel 64, 36, far from the button in the middle, so the lift that follows releases
    // without clicking.
    input_.Handle(Finger(SDL_FINGERMOTION, 0.05f, 0.05f), scene_.get());
    input_.Handle(Finger(SDL_FINGERUP, 0.05f, 0.05f), scene_.get());
    EXPECT_FALSE(button_->pressed());
    EXPECT_FALSE(page_->activeSelf());
}

TEST_F(InputDevices, AVirtualGamepadPressesTheBoundControl) {
    // Not each SDL build or machine offers game controllers, so the test is skipped there and does
    // not fail.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0)
        GTEST_SKIP() << "no SDL game controller support here: " << SDL_GetError();
    // The result is a device index, negative on failure. Opening and detaching the pad both need
    // it.
    int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                          SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    input_.Open();
    // The test needs a joystick handle of its own, because the virtual buttons are set through it.
    SDL_Joystick* joy = SDL_JoystickOpen(index);
    ASSERT_NE(joy, nullptr) << SDL_GetError();

    // Setting a virtual button only stores its state. The updates turn the change into events, and
    // the loop then hands each queued event to input_, as a main loop would.
    auto pump = [&] {
        SDL_JoystickUpdate();
        SDL_GameControllerUpdate();
        SDL_Event ev;
        while (SDL_PollEvent(&ev)) input_.Handle(ev, scene_.get());
    };
    pump();  // the pad's arrival
    SDL_JoystickSetVirtualButton(joy, SDL_CONTROLLER_BUTTON_A, 1);
    pump();
    EXPECT_TRUE(button_->pressed());
    // One press shows up both on the bound button and as a key that can be asked for by name.
    EXPECT_TRUE(Input::GetKey("pad a"));
    SDL_JoystickSetVirtualButton(joy, SDL_CONTROLLER_BUTTON_A, 0);
    pump();
    EXPECT_FALSE(button_->pressed());
    EXPECT_TRUE(page_->activeSelf());

    // Things are taken down in reverse: the input lets go of its pads first, then the test's
    // handle is closed, the device detached and SDL's subsystems shut down.
    input_.Close();
    SDL_JoystickClose(joy);
    SDL_JoystickDetachVirtual(index);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);
}

// Pressing and letting go have different thresholds, so a trigger resting near one of them does
// not flicker. Between a third and a half the control keeps the state it had.
TEST_F(InputDevices, TriggersPressPastHalfwayAndLetGoBelowAThird) {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0)
        GTEST_SKIP() << "no SDL game controller support here: " << SDL_GetError();
    // The accelerator on the right trigger, pressed and released like any pad button.
    scene_ = SceneLoader::LoadText(
        R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
  {"name": "Gas", "rect": {"size": [100, 100]},
   "components": [{"type": "Button", "pad": ["righttrigger"]}]}]}]})",
        "triggers.json", Engine::Get());
    Button* gas = scene_->Find("Canvas/Gas")->GetComponent<Button>();
    int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                          SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    input_.Open();
    SDL_Joystick* joy = SDL_JoystickOpen(index);
    ASSERT_NE(joy, nullptr) << SDL_GetError();
    // SDL finds a controller by instance id only if it is already open. The test itself opens just
    // the joystick, so this relies on input_.Open() having run before.
    SDL_GameController* pad = SDL_GameControllerFromInstanceID(SDL_JoystickInstanceID(joy));
    ASSERT_NE(pad, nullptr);

    auto pump = [&] {
        SDL_JoystickUpdate();
        SDL_GameControllerUpdate();
        SDL_Event ev;
        while (SDL_PollEvent(&ev)) input_.Handle(ev, scene_.get());
    };
    // The virtual pad's raw axis for a trigger pulled this far.
    auto pull = [&](float travel) {
        // The raw axis is raised in steps of 64 until the mapped trigger reads the wanted travel,
        // so the test need not know how SDL maps one to the other. The last raw value is 32704;
        // stopping above 32700 keeps the next step from overflowing Sint16 and looping for ever.
        for (Sint16 raw = -32768;; raw = Sint16(raw + 64)) {
            SDL_JoystickSetVirtualAxis(joy, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, raw);
            SDL_JoystickUpdate();
            // A mapped trigger reads from 0 to 32767, so a travel of 0.45 is reached at 14746.
            if (SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT) / 32767.0f >=
                    travel ||
                raw > 32700)
                break;
        }
        pump();
    };
    pump();
    struct Step {
        float travel;
        bool pressed;
    };
    // Rising to 0.45 is short of half and does not press; 0.55 does. Falling to 0.35 is still
    // above a third and holds, and 0.25 lets go. Then 0.4 does not press again, though the higher
    // 0.35 to 0.5 band held before, and 0.9 does. The order matters, since each step starts from
    // the state the last one left.
    const Step steps[] = {{0.45f, false}, {0.55f, true}, {0.35f, true},
                          {0.25f, false}, {0.4f, false}, {0.9f, true}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.travel);
        pull(s.travel);
        EXPECT_EQ(gas->pressed(), s.pressed);
        EXPECT_EQ(Input::GetKey("pad righttrigger"), s.pressed);
    }
    // The last step leaves the trigger pressed, so this checks a release from far down.
    pull(0);
    EXPECT_FALSE(gas->pressed());

    input_.Close();
    SDL_JoystickClose(joy);
    SDL_JoystickDetachVirtual(index);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);
}

}  // namespace

// A step is a time, a control name and a value. Blank lines and anything after a hash are skipped,
// and the steps come out sorted by time, whatever their order in the text.
TEST(VirtualPadFile, StepsAreReadInTimeOrderAndBadLinesRefused) {
    using desktop::VirtualPad;
    std::vector<VirtualPad::Step> steps;
    std::string why;
    ASSERT_TRUE(
        VirtualPad::Parse("# hold the throttle\n2.5 righttrigger 1\n\n1 a 1 # press\n"
                          "3 leftx -2\n",
                          steps, why))
        << why;
    ASSERT_EQ(steps.size(), 3u);
    // The step at 1 is written after the one at 2.5 but comes first in the result.
    EXPECT_EQ(steps[0].at, 1);
    EXPECT_FALSE(steps[0].axis);
    EXPECT_EQ(steps[0].control, SDL_CONTROLLER_BUTTON_A);
    EXPECT_TRUE(steps[1].axis);
    EXPECT_EQ(steps[1].control, SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
    EXPECT_EQ(steps[2].value, -1) << "axes are clamped to their range";

    // In turn: an unknown control, a missing field twice, a field too many, a negative time and a
    // value that is not a number.
    const char* bad[] = {"1 nosuchbutton 1", "a 1", "1 a", "1 a 1 2", "-1 a 1", "1 a nan"};
    for (const char* line : bad) {
        // Both outputs are emptied so that the message checked below comes from this line and not
        // from the one before.
        steps.clear();
        why.clear();
        EXPECT_FALSE(VirtualPad::Parse(std::string("0 a 0\n") + line, steps, why)) << line;
        EXPECT_NE(why.find("line 2"), std::string::npos) << why;
    }
}

// A key and a finger held while the scene changes (an accelerator held through a transfer into
// the next region) press the new scene's control once it has started, so letting go of them
// releases it there.
TEST_F(InputDevices, ControlsHeldThroughASceneLoadPressTheNewScenesControls) {
    // The W key and a finger in the middle both reach Pedal. Loading the same text twice puts the
    // control in the same place in both scenes.
    const char* held =
        R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
  {"name": "Pedal", "rect": {"anchor": [0.5, 0.5], "size": [200, 100]},
   "components": [{"type": "Image"}, {"type": "Button", "keys": ["W"]}]}]}]})";
    std::unique_ptr<Scene> first = SceneLoader::LoadText(held, "first.json", Engine::Get());
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.scancode = SDL_SCANCODE_W;
    key.key.keysym.sym = SDLK_w;
    input_.Handle(key, first.get());
    input_.Handle(Finger(SDL_FINGERDOWN, 0.5f, 0.5f), first.get());
    ASSERT_TRUE(first->Find("Canvas/Pedal")->GetComponent<Button>()->pressed());

    std::unique_ptr<Scene> next = SceneLoader::LoadText(held, "next.json", Engine::Get());
    Button* pedal = next->Find("Canvas/Pedal")->GetComponent<Button>();
    // The order is SceneLoaded, then one Tick per frame. The first Tick leaves the new scene alone
    // and the second presses what is still held.
    input_.SceneLoaded();
    input_.Tick(next.get());
    EXPECT_FALSE(pedal->pressed()) << "pressed before the new scene has started";
    input_.Tick(next.get());
    EXPECT_TRUE(pedal->pressed());

    // The same event is reused with its type changed, so the release carries the same scancode and
    // key as the press.
    key.type = SDL_KEYUP;
    input_.Handle(key, next.get());
    input_.Handle(Finger(SDL_FINGERUP, 0.5f, 0.5f), next.get());
    EXPECT_FALSE(pedal->pressed());
}
