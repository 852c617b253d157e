// The pedal panel's codes and button swaps, and the second bus's button panel: its recorded
// switches, the views it restores when a scene starts and the view button's ring.
#include <string>
#include <vector>

#include "CabinScene.h"
#include "driving/ButtonSetup.h"
#include "driving/PedalScript.h"
#include "game/PedalScriptState.h"

namespace drivingtest {
namespace {

using engine::Shared;
using game::ButtonSetup;
using game::PedalScript;
using game::PedalScriptState;

// Drives two button panels through their handlers and checks the static codes they write, the
// objects they show and the sounds they play. PedalTest covers the pedal panel, whose results go
// to PedalScriptState; ButtonPanelTest covers ButtonSetup, whose codes also feed the next scene
// start. For those codes, the value must be written before LoadPanel, and the old scene is
// unloaded before another is loaded. Many tables run on one panel, so a row can depend on what the
// row before it left behind.
class PedalTest : public CabinScene {
protected:
    PedalScript& LoadPanel() {
        Load("pedal_panel.json");
        PedalScript* p = engine::FindObjectOfType<PedalScript>();
        EXPECT_NE(p, nullptr);
        return *p;
    }
    bool Button(const std::string& name) const { return Shown("Panel/" + name); }
    engine::AudioSource& Sound(const std::string& name) const {
        return *Find("Sounds/" + name)->GetComponent<engine::AudioSource>();
    }
};

// The rows run in order on one panel and add up. EnSoundOn and EnSoundOff move the sound code to 3
// and 4 while Acceleration still reads 4, as RiverseOff left it.
TEST_F(PedalTest, PedalsWriteTheCodesTheDriveTrainReads) {
    PedalScript& p = LoadPanel();
    struct Case {
        void (PedalScript::*press)();
        int acceleration, enSound;
    };
    const Case cases[] = {
        {&PedalScript::AccOn, 1, 1},     {&PedalScript::AccOff, 2, 2},
        {&PedalScript::RiverseOn, 3, 2}, {&PedalScript::RiverseOff, 4, 2},
        {&PedalScript::EnSoundOn, 4, 3}, {&PedalScript::EnSoundOff, 4, 4},
    };
    for (const Case& c : cases) {
        (p.*c.press)();
        // The drive train's own variables, not copies of the same names.
        EXPECT_EQ(PedalScriptState::Acceleration, c.acceleration);
        EXPECT_EQ(PedalScriptState::ENSound, c.enSound);
    }
    p.BreaksOn();
    EXPECT_EQ(PedalScriptState::Breaks, 1);
    p.BreaksOff();
    EXPECT_EQ(PedalScriptState::Breaks, 2);
}

// LeftBlinker holds the mode for all three buttons: 1 off, 2 left, 3 right, 4 hazard. Pressing the
// active mode's own button gives 1; another button replaces it directly, so 4 with the left button
// becomes 2.
TEST_F(PedalTest, IndicatorButtonsReplaceEachOtherAndSwitchOffTheirOwn) {
    PedalScript& p = LoadPanel();
    struct Case {
        int before;
        void (PedalScript::*press)();
        int after;
        bool sounding;
    };
    const Case cases[] = {
        {0, &PedalScript::LeftBlinkerBtn, 2, true},   {2, &PedalScript::LeftBlinkerBtn, 1, false},
        {4, &PedalScript::LeftBlinkerBtn, 2, true},   {1, &PedalScript::RightBlinkerBtn, 3, true},
        {3, &PedalScript::RightBlinkerBtn, 1, false}, {2, &PedalScript::RightBlinkerBtn, 3, true},
        {3, &PedalScript::DualBlinkerBtn, 4, true},   {4, &PedalScript::DualBlinkerBtn, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("from " + std::to_string(c.before) + " to " + std::to_string(c.after));
        // Only the code is set by hand; the sound carries over from the previous row. Each row
        // that switches off follows one that left the sound playing, so the order of the table is
        // what makes the silence check meaningful.
        PedalScriptState::LeftBlinker = c.before;
        (p.*c.press)();
        EXPECT_EQ(PedalScriptState::LeftBlinker, c.after);
        EXPECT_EQ(Sound("BlinkerSound").isPlaying(), c.sounding);
    }
}

// Code 0 means never set and counts as off, so the first press gives 2 and the second gives 1, not
// 0.
TEST_F(PedalTest, SwitchesTurnOnFromNeverSetAndOffAgain) {
    PedalScript& p = LoadPanel();
    struct Case {
        void (PedalScript::*press)();
        Shared<int>& code;
    };
    const Case cases[] = {{&PedalScript::LEDBtn, PedalScriptState::LEDs},
                          {&PedalScript::HeadLightsBtn, PedalScriptState::HeadLights},
                          {&PedalScript::InLightsBtn, PedalScriptState::InLight},
                          {&PedalScript::WiperBtn, PedalScriptState::Wipers},
                          {&PedalScript::DoorBtn, PedalScriptState::Doors}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code.name());
        // A value left by something else would make the first press switch off instead of on, so
        // the test stops here rather than report misleading results.
        ASSERT_EQ(c.code, 0);
        (p.*c.press)();
        EXPECT_EQ(c.code, 2);
        (p.*c.press)();
        EXPECT_EQ(c.code, 1);
    }
    // The signal pair sets fixed values instead of toggling. The loop left the head lights at 1,
    // so the change to 2 is visible.
    p.HeadSignalOn();
    EXPECT_EQ(PedalScriptState::HeadLights, 2);
    p.HeadSignalOff();
    EXPECT_EQ(PedalScriptState::HeadLights, 1);
}

TEST_F(PedalTest, ViewButtonRingsThroughEightViewsAndEntersAtThree) {
    PedalScript& p = LoadPanel();
    // A fresh vehicle shows view 2 for code 0, so the first press moves on to 3.
    p.CamBtn();
    EXPECT_EQ(PedalScriptState::CamType, 3);
    // The ring continues from the 3 just reached, wraps from 8 to 1 and ends at 3 again, so each
    // of the eight steps is taken once.
    const int ring[] = {4, 5, 6, 7, 8, 1, 2, 3};
    for (int want : ring) {
        p.CamBtn();
        EXPECT_EQ(PedalScriptState::CamType, want);
    }
    // Code 10 lies outside the ring. The view button re-enters at 3 from there, just as it does
    // from 0, instead of counting on to 11.
    p.OllOff();
    EXPECT_EQ(PedalScriptState::CamType, 10);
    p.CamBtn();
    EXPECT_EQ(PedalScriptState::CamType, 3);
    p.ManOn();
    EXPECT_EQ(PedalScriptState::CamType, 1);
}

// One handler serves both directions, so the second press must undo everything the first did: the
// two pairs of buttons, the lamp code (2 in reverse, 1 otherwise) and the reversing sound.
TEST_F(PedalTest, GearButtonSwapsThePedalsAndTheReversingLamp) {
    PedalScript& p = LoadPanel();
    p.GearBtn();
    EXPECT_FALSE(Button("GoBtn"));
    EXPECT_FALSE(Button("AccBtn"));
    EXPECT_TRUE(Button("ComeBtn"));
    EXPECT_TRUE(Button("RiverseBtn"));
    EXPECT_EQ(PedalScriptState::RLightType, 2);
    EXPECT_TRUE(Sound("RiverseSound").isPlaying());
    p.GearBtn();
    EXPECT_TRUE(Button("GoBtn"));
    EXPECT_TRUE(Button("AccBtn"));
    EXPECT_FALSE(Button("ComeBtn"));
    EXPECT_FALSE(Button("RiverseBtn"));
    EXPECT_EQ(PedalScriptState::RLightType, 1);
    EXPECT_FALSE(Sound("RiverseSound").isPlaying());
}

// Each handler is a toggle without arguments, so the second press has to restore every button. The
// pedal brake button is hidden while the hand brake is on and comes back with its release.
TEST_F(PedalTest, EngineAndHandBrakeButtonsSwapTheirButtonsBothWays) {
    PedalScript& p = LoadPanel();
    p.EngyneBtn();
    EXPECT_FALSE(Button("EnStartBtn"));
    EXPECT_FALSE(Button("ManBtn"));
    EXPECT_TRUE(Button("EnStopBtn"));
    EXPECT_TRUE(Button("Controllers"));
    p.EngyneBtn();
    EXPECT_TRUE(Button("EnStartBtn"));
    EXPECT_TRUE(Button("ManBtn"));
    EXPECT_FALSE(Button("EnStopBtn"));
    EXPECT_FALSE(Button("Controllers"));

    p.HBrakeBtn();
    EXPECT_FALSE(Button("HBrakeOnBtn"));
    EXPECT_FALSE(Button("BrakeBtn"));
    EXPECT_TRUE(Button("HbrakeReleaseBtn"));
    p.HBrakeBtn();
    EXPECT_TRUE(Button("HBrakeOnBtn"));
    EXPECT_TRUE(Button("BrakeBtn"));
    EXPECT_FALSE(Button("HbrakeReleaseBtn"));
}

TEST_F(PedalTest, EachHornSilencesTheOthersAndTheStopSilencesAll) {
    PedalScript& p = LoadPanel();
    // The two lists are matched by index: horns[i] must be the sound that presses[i] starts, so
    // they have to be extended together and in the same order.
    const std::vector<std::string> horns = {"HornOne",  "HornTwo",  "HornThree",
                                            "HornFore", "HornFive", "HornMain"};
    const std::vector<void (PedalScript::*)()> presses = {
        &PedalScript::HornBtnOne,  &PedalScript::HornBtnTwo,  &PedalScript::HornBtnThree,
        &PedalScript::HornBtnFore, &PedalScript::HornBtnFive, &PedalScript::MainHornPlay};
    // Nothing is stopped between presses. The horn from the previous pass is still sounding, and
    // the new press has to silence it.
    for (size_t i = 0; i < horns.size(); ++i) {
        (p.*presses[i])();
        for (size_t j = 0; j < horns.size(); ++j)
            EXPECT_EQ(Sound(horns[j]).isPlaying(), i == j) << horns[i] << " pressed";
    }
    p.MainHornStop();
    for (const std::string& h : horns) EXPECT_FALSE(Sound(h).isPlaying()) << h;
}

class ButtonPanelTest : public CabinScene {
protected:
    ButtonSetup& LoadPanel() {
        Load("button_panel.json");
        ButtonSetup* b = engine::FindObjectOfType<ButtonSetup>();
        EXPECT_NE(b, nullptr);
        return *b;
    }
    bool Object(const std::string& name) const { return Shown("TBus/" + name); }
    engine::AudioSource& Sound(const std::string& name) const {
        return *Find("Sounds/" + name)->GetComponent<engine::AudioSource>();
    }
    // The one view set-up shown (1 to 6), 0 for none, -1 for more than one.
    int ShownCam() const {
        int shown = 0;
        // Once two set-ups are found, the result is -1. That is non-zero, so a third one keeps it
        // at -1 and cannot turn it back into an index.
        for (int i = 1; i <= 6; ++i)
            if (Object("Cam" + std::to_string(i))) shown = shown ? -1 : i;
        return shown;
    }
};

// The fixture shows all six set-ups and both flags, so what a view leaves alone stays shown.
TEST_F(ButtonPanelTest, SceneStartShowsTheStoredView) {
    struct Case {
        int camType;
        int cam;  // -1: all six as the scene has them
        bool flag1, flag2;
    };
    const Case cases[] = {
        {1, 6, false, false}, {2, 1, false, true}, {3, 2, true, false}, {4, 3, true, false},
        {5, 4, true, false},  {6, 5, false, true}, {0, -1, true, true}, {7, -1, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("view " + std::to_string(c.camType));
        ButtonSetup::CamType = c.camType;
        LoadPanel();
        EXPECT_EQ(ShownCam(), c.cam);
        EXPECT_EQ(Object("Flag1"), c.flag1);
        EXPECT_EQ(Object("Flag2"), c.flag2);
        EXPECT_EQ(ButtonSetup::CamType, c.camType);
        // Without unloading, the next case would not start from the fixture's own state, which the
        // rows for 0 and 7 depend on.
        Engine::Get().UnloadScene();
    }
}

// The first press goes from 0 to view 2 and changes only the set-up. Later steps also set the
// flags, including the step that reaches view 2 again from view 1.
TEST_F(ButtonPanelTest, ViewButtonStepsTheRingAndEntersAtTwoWithTheFlagsUntouched) {
    ButtonSetup& b = LoadPanel();
    b.CamBtn();
    EXPECT_EQ(ButtonSetup::CamType, 2);
    EXPECT_EQ(ShownCam(), 1);
    EXPECT_TRUE(Object("Flag1"));
    EXPECT_TRUE(Object("Flag2"));

    struct Step {
        int camType, cam;
        bool flag1, flag2;
    };
    // View 5 differs between the two paths: reached by the button it hides both flags, while a
    // scene that starts in it shows Flag1.
    const Step ring[] = {{3, 2, true, false}, {4, 3, true, false},  {5, 4, false, false},
                         {6, 5, false, true}, {1, 6, false, false}, {2, 1, false, true}};
    for (const Step& s : ring) {
        SCOPED_TRACE("to view " + std::to_string(s.camType));
        b.CamBtn();
        EXPECT_EQ(ButtonSetup::CamType, s.camType);
        EXPECT_EQ(ShownCam(), s.cam);
        EXPECT_EQ(Object("Flag1"), s.flag1);
        EXPECT_EQ(Object("Flag2"), s.flag2);
    }
}

// The lamp and wiper codes record 1 for shown and 2 for hidden, and the door code records 2 for
// open. The codes outlive the unloaded scene, and the next start applies them over the fixture's
// state: the wiper, shown in the fixture, comes up hidden.
TEST_F(ButtonPanelTest, RecordedSwitchesComeBackInTheNextScene) {
    ButtonSetup& b = LoadPanel();
    b.WiperBtn();  // shown in the fixture
    b.HeadLightBtn();
    b.LedBtn();
    b.DoorBtn();
    EXPECT_EQ(ButtonSetup::WP, 2);
    EXPECT_EQ(ButtonSetup::HD, 1);
    EXPECT_EQ(ButtonSetup::LT, 1);
    EXPECT_EQ(ButtonSetup::DR, 2);
    Engine::Get().UnloadScene();

    LoadPanel();
    EXPECT_FALSE(Object("Wiper"));
    EXPECT_TRUE(Object("HeadLights"));
    EXPECT_TRUE(Object("Led"));
    EXPECT_TRUE(Object("DoorOpen"));
    EXPECT_TRUE(Object("Charactors"));
    EXPECT_FALSE(Object("DoorClose"));
}

// A code still at 0 is not applied at all, so those objects keep whatever the scene file gives
// them. Treating 0 as off would hide the wiper here.
TEST_F(ButtonPanelTest, NeverRecordedSwitchesKeepTheScenesState) {
    ButtonSetup::HD = 2;  // only the head lights were ever switched
    LoadPanel();
    EXPECT_TRUE(Object("Wiper"));
    EXPECT_FALSE(Object("HeadLights"));
    EXPECT_FALSE(Object("Led"));
    EXPECT_FALSE(Object("DoorOpen"));
    EXPECT_TRUE(Object("DoorClose"));
}

// The door code is set to 1 before loading, so the starting state is a recorded closed door. The
// passengers' object follows the open door in both directions.
TEST_F(ButtonPanelTest, DoorButtonTwiceReturnsToTheFirstState) {
    ButtonSetup::DR = 1;
    ButtonSetup& b = LoadPanel();
    b.DoorBtn();
    EXPECT_EQ(ButtonSetup::DR, 2);
    EXPECT_TRUE(Object("DoorOpen"));
    EXPECT_TRUE(Object("Charactors"));
    EXPECT_FALSE(Object("DoorClose"));
    b.DoorBtn();
    EXPECT_EQ(ButtonSetup::DR, 1);
    EXPECT_FALSE(Object("DoorOpen"));
    EXPECT_FALSE(Object("Charactors"));
    EXPECT_TRUE(Object("DoorClose"));
}

// The rows are one running sequence. A side button replaces the other side or switches off its
// own, but during hazard it clears both lamps instead of leaving one lit. The hazard button
// likewise clears when a single side is on, as in the last row.
TEST_F(ButtonPanelTest, SignalButtonsReplaceEachOtherAndHazardClearsEither) {
    ButtonSetup& b = LoadPanel();
    struct Case {
        void (ButtonSetup::*press)();
        bool left, right;
    };
    const Case cases[] = {
        {&ButtonSetup::SignalLeftBtn, true, false},   {&ButtonSetup::SignalRightBtn, false, true},
        {&ButtonSetup::SignalRightBtn, false, false}, {&ButtonSetup::DualSignalBtn, true, true},
        {&ButtonSetup::SignalLeftBtn, false, false},  {&ButtonSetup::SignalRightBtn, false, true},
        {&ButtonSetup::DualSignalBtn, false, false},
    };
    int step = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE("press " + std::to_string(++step));
        (b.*c.press)();
        EXPECT_EQ(Object("SignalLeft"), c.left);
        EXPECT_EQ(Object("SignalRight"), c.right);
        EXPECT_EQ(Sound("SignalSound").isPlaying(), c.left || c.right);
    }
}

// The buttons swap at once, but the engine sound is still silent at 0.9 s and playing at 1.1 s.
// The stop has to silence that sound and also undo the reverse gear, which was engaged by a
// different handler.
TEST_F(ButtonPanelTest, EngineSoundFollowsTheStartButtonASecondLater) {
    ButtonSetup& b = LoadPanel();
    b.StartButton();
    EXPECT_FALSE(Object("StartBtn"));
    EXPECT_TRUE(Object("StopBrn"));
    EXPECT_TRUE(Object("Acceleraator"));
    EXPECT_TRUE(Object("GearD"));
    Run(0.9);
    EXPECT_FALSE(Sound("EngineSound").isPlaying());
    Run(0.2);
    EXPECT_TRUE(Sound("EngineSound").isPlaying());

    b.GearDBtn();
    EXPECT_TRUE(Object("Riverse"));
    EXPECT_TRUE(Sound("RiverseSound").isPlaying());
    b.StopButton();
    EXPECT_TRUE(Object("StartBtn"));
    EXPECT_TRUE(Object("Man"));
    for (const char* o : {"StopBrn", "Acceleraator", "Brake", "GearD", "GearR", "Riverse"})
        EXPECT_FALSE(Object(o)) << o;
    EXPECT_FALSE(Sound("RiverseSound").isPlaying());
    EXPECT_FALSE(Sound("EngineSound").isPlaying());
}

// The canvases are switched by their enabled flag, while the cameras and the walker are shown or
// hidden as objects. Returning to the bus must reverse both kinds of change, or two views would be
// active together.
TEST_F(ButtonPanelTest, WalkingSwapsTheCanvasesAndPutsTheWalkerAtItsPlace) {
    ButtonSetup& b = LoadPanel();
    auto* drive = Find("DriveCanvas")->GetComponent<engine::Canvas>();
    auto* man = Find("ManCanvas")->GetComponent<engine::Canvas>();
    b.ManBtn();
    EXPECT_FALSE(drive->enabled);
    EXPECT_TRUE(man->enabled);
    EXPECT_TRUE(Object("MainCamera"));
    EXPECT_TRUE(Object("PlayeFollowCamera"));
    EXPECT_TRUE(Object("Capsule"));
    EXPECT_FALSE(Object("BusCam"));
    // The walker's place is read in world space and compared within a small tolerance, because
    // float transforms need not give exact values.
    engine::Vec3 at = Find("TBus/Capsule")->position();
    EXPECT_NEAR(at.x, 12, 1e-4);
    EXPECT_NEAR(at.y, 0, 1e-4);
    EXPECT_NEAR(at.z, 4, 1e-4);

    b.BusBtn();
    EXPECT_TRUE(drive->enabled);
    EXPECT_FALSE(man->enabled);
    EXPECT_TRUE(Object("BusCam"));
    EXPECT_FALSE(Object("MainCamera"));
    EXPECT_FALSE(Object("PlayeFollowCamera"));
    EXPECT_FALSE(Object("Capsule"));
}

}  // namespace
}  // namespace drivingtest
