// The cabin's control state: the engine start chain in time, the indicator and view state
// machines, the normalisation when a driving scene starts, and the panel's timed toggles.
#include <map>
#include <string>
#include <vector>

#include "CabinScene.h"
#include "driving/Keys.h"
#include "frontend/HomeScript.h"
#include "game/BusOnegarajState.h"
#include "game/DepartureCycleState.h"

namespace drivingtest {
namespace {

using engine::Shared;
using game::Keys;

// Loads a cabin scene, calls the Keys button handlers directly, and checks the shared static codes
// together with the controls shown and the sounds playing. The codes live outside the scene, so a
// value written before LoadCabin stands for one carried over from an earlier scene, while a value
// written after it is the input to the next press. Timed effects are checked by running frames to
// just before and just after the moment they are due.
class KeysTest : public CabinScene {
protected:
    // The reference belongs to the scene just loaded. A test that resets the engine has to call
    // this again and use the new reference, while the static codes can be read without one.
    Keys& LoadCabin(const std::string& fixture = "cabin.json") {
        Load(fixture);
        Keys* keys = engine::FindObjectOfType<Keys>();
        EXPECT_NE(keys, nullptr);
        return *keys;
    }
    bool Control(const std::string& name) const { return Shown("Controls/" + name); }
    engine::AudioSource& Sound(const std::string& name) const {
        return *Find("Sounds/" + name)->GetComponent<engine::AudioSource>();
    }
};

// Records the changes of four codes over seven seconds after the press and compares them with a
// timetable. The effects that need no delay, such as the hidden start button, view 0 and the start
// sound, are checked before any further frame runs.
TEST_F(KeysTest, EngineStartRunsEachStepAtItsDelay) {
    Keys& keys = LoadCabin();
    double pressed = Engine::Get().time();
    keys.EngStart();
    EXPECT_FALSE(Control("EngStartBtn"));
    EXPECT_EQ(Keys::Cam, 0);
    EXPECT_TRUE(Sound("EngStartSound").isPlaying());

    // Every change of the watched codes, with its time from the press, in fine frames.
    struct Change {
        std::string what;
        int value;
        double at;
    };
    std::vector<Change> changes;
    // The map is walked in name order, so codes that change in the same frame are recorded as Acc,
    // Cam, Eng, OilBulb. That is why the expected list has Acc, Eng, OilBulb for the 5 s step;
    // renaming a key can change the order.
    std::map<std::string, Shared<int>*> watched = {
        {"OilBulb", &Keys::OilBulb}, {"Eng", &Keys::Eng}, {"Acc", &Keys::Acc}, {"Cam", &Keys::Cam}};
    std::map<std::string, int> last;
    // The baseline is taken after the press, so the view's immediate drop to 0 is not recorded as
    // a change. Only its return to 1 at 6 s appears in the list.
    for (auto& [name, v] : watched) last[name] = *v;
    bool controlsAt5 = false;
    while (Engine::Get().time() - pressed < 7) {
        // One-millisecond frames are much shorter than the 50 ms between the bulb's changes at 5,
        // 5.05 and 5.1 s. A frame longer than that gap could step over the flicker, and the
        // recorded times would miss the 5 ms tolerance.
        Frame(1.0f / 1000);
        for (auto& [name, v] : watched)
            if (*v != last[name]) {
                changes.push_back({name, *v, Engine::Get().time() - pressed});
                last[name] = *v;
                // The controls are sampled in the very frame in which Eng changes, so a button
                // swap that came even one frame later would leave this false.
                if (name == "Eng")
                    controlsAt5 =
                        Control("ControlsSet") && Control("EngStopBtn") && !Control("ManBtn");
            }
    }
    const std::vector<Change> want = {
        {"OilBulb", 1, 1.0},  {"Acc", 6, 5.0},     {"Eng", 1, 5.0}, {"OilBulb", 2, 5.0},
        {"OilBulb", 1, 5.05}, {"OilBulb", 2, 5.1}, {"Cam", 1, 6.0}};
    // This has to be an ASSERT: the loop below indexes changes by the size of want, so a shorter
    // recording would be read past its end.
    ASSERT_EQ(changes.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(want[i].what + " at " + std::to_string(want[i].at));
        EXPECT_EQ(changes[i].what, want[i].what);
        EXPECT_EQ(changes[i].value, want[i].value);
        EXPECT_NEAR(changes[i].at, want[i].at, 0.005);
    }
    EXPECT_TRUE(controlsAt5);
}

// The seven-second run takes the start chain past its last step at 6 s, so no pending step can
// overwrite what the stop sets. Stopping gives Eng 2 rather than 0, and StartCheck is what turns
// the 2 into 0 while leaving the start button shown.
TEST_F(KeysTest, EngineStopShowsTheStartButtonAndStopsTheEngine) {
    Keys& keys = LoadCabin();
    keys.EngStart();
    Run(7);
    keys.EngStop();
    EXPECT_EQ(Keys::Eng, 2);
    EXPECT_EQ(Keys::Acc, 5);
    EXPECT_TRUE(Sound("EngStopSound").isPlaying());
    EXPECT_TRUE(Control("EngStartBtn"));
    EXPECT_TRUE(Control("ManBtn"));
    EXPECT_FALSE(Control("EngStopBtn"));
    EXPECT_FALSE(Control("ControlsSet"));
    // A stop by the player is folded to "not started" by the start check.
    keys.StartCheck();
    EXPECT_EQ(Keys::Eng, 0);
    EXPECT_TRUE(Control("EngStartBtn"));
    EXPECT_FALSE(Control("ControlsSet"));
}

// Both volumes are raised to 1 first, so the zeros can only come from EngStop. No EngStart is
// needed beforehand: the stop silences the sources whatever the engine code was.
TEST_F(KeysTest, EngineStopSilencesTheDriveTrainsEngineSounds) {
    Keys& keys = LoadCabin("cabin_drivetrain.json");
    auto& engineSound = *Find("Bus/Engine")->GetComponent<engine::AudioSource>();
    auto& turbo = *Find("Bus/Turbo")->GetComponent<engine::AudioSource>();
    engineSound.volume = 1;
    turbo.volume = 1;
    keys.EngStop();
    EXPECT_EQ(engineSound.volume, 0);
    EXPECT_EQ(turbo.volume, 0);
}

// The even codes are the modes that are on: 2 left, 4 right, 6 hazard. A press on the mode that is
// already on gives the code one below it, so 4 with the right button becomes 3. From another value
// in the table, including the strays 0 and 9, the press selects its own mode, so 6 with the left
// button becomes 2.
TEST_F(KeysTest, IndicatorButtonsLeaveAtMostOneModeOn) {
    struct Case {
        int before;
        void (Keys::*press)();
        const char* button;
        int after;
        bool sound;
    } cases[] = {
        {1, &Keys::LeftBlinkerBtn, "left", 2, true},
        {2, &Keys::LeftBlinkerBtn, "left", 1, false},
        {4, &Keys::LeftBlinkerBtn, "left", 2, true},
        {6, &Keys::LeftBlinkerBtn, "left", 2, true},
        {3, &Keys::RightBlinkerBtn, "right", 4, true},
        {4, &Keys::RightBlinkerBtn, "right", 3, false},
        {2, &Keys::RightBlinkerBtn, "right", 4, true},
        {0, &Keys::RightBlinkerBtn, "right", 4, true},
        {5, &Keys::DualSignalBtn, "hazard", 6, true},
        {6, &Keys::DualSignalBtn, "hazard", 5, false},
        {2, &Keys::DualSignalBtn, "hazard", 6, true},
        {9, &Keys::DualSignalBtn, "hazard", 6, true},
    };
    Keys& keys = LoadCabin();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " from " + std::to_string(c.before));
        Keys::BlinkerMod = c.before;
        // The sound is first put in the opposite state to the expected one. A handler that left
        // the sound alone would therefore fail in both directions.
        Sound("BlinkerWav").Stop();
        if (!c.sound) Sound("BlinkerWav").Play();
        (keys.*c.press)();
        EXPECT_EQ(Keys::BlinkerMod, c.after);
        EXPECT_EQ(Sound("BlinkerWav").isPlaying(), c.sound);
    }
}

// The ring is 1 to 6 and back to 1, and view 1 is the one in it that shows both side-view buttons.
// No frame runs between press and check, so CameraBtn has to update those buttons itself.
TEST_F(KeysTest, CameraButtonCyclesTheFurtherViewsOnly) {
    Keys& keys = LoadCabin();
    ASSERT_EQ(Keys::Cam, 1);
    for (int want : {2, 3, 4, 5, 6, 1}) {
        keys.CameraBtn();
        EXPECT_EQ(Keys::Cam, want);
        EXPECT_EQ(Control("CamEightBtn"), want == 1) << "view " << want;
        EXPECT_EQ(Control("CamNineBtn"), want == 1) << "view " << want;
    }
    // View 0 is what EngStart sets, 8 and 9 are the side views and 10 is walking. The camera
    // button must not pull the player out of any of these, so the code stays as it was.
    for (int still : {0, 7, 8, 9, 10}) {
        Keys::Cam = still;
        keys.CameraBtn();
        EXPECT_EQ(Keys::Cam, still);
    }
}

TEST_F(KeysTest, SideViewsAndWalkingSetTheViewAndTheSideButtonsFollowEachFrame) {
    struct Case {
        void (Keys::*press)();
        const char* name;
        int view;
    } cases[] = {{&Keys::CamEightOn, "CamEightOn", 8},    {&Keys::CamEightOf, "CamEightOf", 1},
                 {&Keys::CamNineOn, "CamNineOn", 9},      {&Keys::CamNineOf, "CamNineOf", 1},
                 {&Keys::CamEights, "CamEights", 8},      {&Keys::CamOnes, "CamOnes", 1},
                 {&Keys::ManBtnPress, "ManBtnPress", 10}, {&Keys::Busbtnpress, "Busbtnpress", 1}};
    Keys& keys = LoadCabin();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting from 3, which none of the handlers produces, makes each press show up as a
        // change. It also means the side buttons start from a view that hides them.
        Keys::Cam = 3;
        (keys.*c.press)();
        EXPECT_EQ(Keys::Cam, c.view);
        // The handlers only need to set the view; the side buttons are brought into line by the
        // next frame, so this has to run before they are checked. Views 1, 8 and 9 show them, and
        // walking in view 10 hides them.
        Frame();
        bool side = c.view == 1 || c.view == 8 || c.view == 9;
        EXPECT_EQ(Control("CamEightBtn"), side);
        EXPECT_EQ(Control("CamNineBtn"), side);
    }
}

// The overlay needs both conditions at once. Automatic departure 4 in view 2 shows it, but
// departure 3 in the same view does not; manual departure 2 shows it in view 6 but not in view 8.
// A zero in either departure column means that the other one decides.
TEST_F(KeysTest, RainOverlayNeedsARainyDepartureAndAWindscreenView) {
    struct Case {
        int autoDep, manualDep, view;
        bool shown;
    } cases[] = {{4, 0, 2, true},  {7, 0, 5, true},  {0, 2, 6, true},  {5, 0, 1, false},
                 {3, 0, 2, false}, {8, 0, 2, false}, {0, 1, 5, false}, {0, 2, 8, false}};
    LoadCabin();
    for (const Case& c : cases) {
        SCOPED_TRACE("departures " + std::to_string(c.autoDep) + "/" + std::to_string(c.manualDep) +
                     ", view " + std::to_string(c.view));
        game::DepartureCycleState::AutoDeparture = c.autoDep;
        game::DepartureCycleState::ManualDeparture = c.manualDep;
        Keys::Cam = c.view;
        Frame();
        EXPECT_EQ(Control("RainImage"), c.shown);
    }
}

TEST_F(KeysTest, AFreshStartComesUpWithEverythingOffAndClosed) {
    // These are set before the load to prove that scene start leaves them alone. They must come
    // out unchanged below, while the other codes take their starting values.
    Keys::Acc = 3;
    Keys::Brk = 1;
    Keys::rl = 1;
    LoadCabin();
    // Off or closed is not one number for all codes: Eng rests at 0, the lights and the passenger
    // door at 1, and the shutter and the driver's door at 2.
    struct Want {
        Shared<int>* code;
        const char* name;
        int value;
    } want[] = {{&Keys::Eng, "Eng", 0},
                {&Keys::Cam, "Cam", 1},
                {&Keys::ShutterMod, "ShutterMod", 2},
                {&Keys::DriverDoorMod, "DriverDoorMod", 2},
                {&Keys::BlinkerMod, "BlinkerMod", 1},
                {&Keys::HedMod, "HedMod", 1},
                {&Keys::LedMod, "LedMod", 1},
                {&Keys::InLightMod, "InLightMod", 1},
                {&Keys::DoorMod, "DoorMod", 1},
                {&Keys::Dhand, "Dhand", 1},
                {&Keys::Hhand, "Hhand", 1},
                {&Keys::Wpr, "Wpr", 1},
                {&Keys::Deky, "Deky", 1},
                {&Keys::Wisil, "Wisil", 0},
                // Not touched at scene start: carried over from the previous scene.
                {&Keys::Acc, "Acc", 3},
                {&Keys::Brk, "Brk", 1},
                {&Keys::rl, "rl", 1},
                {&Keys::OilBulb, "OilBulb", 0},
                {&Keys::GetPas, "GetPas", 0},
                {&Keys::DropPas, "DropPas", 0}};
    for (const Want& w : want) EXPECT_EQ(*w.code, w.value) << w.name;
    EXPECT_TRUE(Control("EngStartBtn"));
    EXPECT_TRUE(Control("ManBtn"));
    EXPECT_FALSE(Control("ControlsSet"));
    EXPECT_TRUE(Control("CamEightBtn"));
    EXPECT_TRUE(Control("CamNineBtn"));
    EXPECT_TRUE(Control("Loading"));
    Run(5.1);
    EXPECT_FALSE(Control("Loading"));
}

// Values that are valid for a lasting state survive the load, such as blinker 6 or view 4. Strays
// fall back to the resting value, so wiper 7 becomes 1. Hhand and Dhand go back to 1 even from 2,
// because a horn press or hand signal is momentary and would otherwise stay on in the new scene.
TEST_F(KeysTest, ASceneLoadedMidTripKeepsTheListedValuesAndFoldsTheRest) {
    struct Case {
        Shared<int>* code;
        const char* name;
        int before, after;
    } cases[] = {
        {&Keys::Deky, "Deky", 2, 2},
        {&Keys::Wpr, "Wpr", 7, 1},
        {&Keys::DoorMod, "DoorMod", 2, 2},
        {&Keys::InLightMod, "InLightMod", -1, 1},
        {&Keys::LedMod, "LedMod", 2, 2},
        {&Keys::HedMod, "HedMod", 2, 2},
        {&Keys::DriverDoorMod, "DriverDoorMod", 1, 1},
        {&Keys::Hhand, "Hhand", 2, 1},
        {&Keys::Dhand, "Dhand", 2, 1},
        {&Keys::ShutterMod, "ShutterMod", 1, 1},
        {&Keys::BlinkerMod, "BlinkerMod", 6, 6},
        {&Keys::Cam, "Cam", 4, 4},
        {&Keys::Eng, "Eng", 1, 1},
    };
    for (const Case& c : cases) *c.code = c.before;
    LoadCabin();
    for (const Case& c : cases) EXPECT_EQ(*c.code, c.after) << c.name;
    // The engine keeps running and a further view hides the side-view buttons.
    EXPECT_FALSE(Control("EngStartBtn"));
    EXPECT_FALSE(Control("ManBtn"));
    EXPECT_TRUE(Control("ControlsSet"));
    EXPECT_FALSE(Control("CamEightBtn"));
    EXPECT_FALSE(Control("CamNineBtn"));
}

// Each row mixes one view outside 1 to 6 with a stray blinker and an engine code other than 1. For
// example, view 10, blinker 7 and engine 5 come up as 1, 1 and 0, which is the same result as a
// fresh start.
TEST_F(KeysTest, StartFoldsViewsOutsideTheCycleAndStrayCodes) {
    struct Case {
        int cam, blinker, eng;
    } cases[] = {{8, 0, 2}, {10, 7, 5}, {0, -3, 0}, {7, 9, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE("view " + std::to_string(c.cam));
        Keys::Cam = c.cam;
        Keys::BlinkerMod = c.blinker;
        Keys::Eng = c.eng;
        Engine::Get().Reset();
        LoadCabin();
        EXPECT_EQ(Keys::Cam, 1);
        EXPECT_EQ(Keys::BlinkerMod, 1);
        EXPECT_EQ(Keys::Eng, 0);
        EXPECT_TRUE(Control("CamEightBtn"));
        EXPECT_TRUE(Control("EngStartBtn"));
    }
}

// Mode 2 selects the arrows, mode 3 the sensor, and the other tested values the wheel. SteeringMod
// keeps the raw number, so 9 stays 9 although the wheel is shown.
TEST_F(KeysTest, SteeringModeShowsOneInputControl) {
    struct Case {
        int mode;
        bool wheel, arrows, sensor;
    } cases[] = {{0, true, false, false},
                 {1, true, false, false},
                 {2, false, true, false},
                 {3, false, false, true},
                 {9, true, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("steering mode " + std::to_string(c.mode));
        game::HomeScript::SteerMode = c.mode;
        // Resetting the engine drops the previous scene but not the steering choice written just
        // above, which the newly loaded Keys has to pick up.
        Engine::Get().Reset();
        Keys& keys = LoadCabin();
        EXPECT_EQ(keys.SteeringMod, c.mode);
        EXPECT_EQ(Control("SteeringWheel"), c.wheel);
        EXPECT_EQ(Control("LeftArrow"), c.arrows);
        EXPECT_EQ(Control("RightArrow"), c.arrows);
        EXPECT_EQ(Control("Sensor"), c.sensor);
    }
}

// Choices 1 to 4 pick the sound at index choice minus one, and 0 and 5 fall back to the first. In
// the second group, choice 3 picks index 2, HornSeven.
TEST_F(KeysTest, EachHornButtonPlaysTheGarageChoiceOfItsGroup) {
    struct Group {
        Shared<int>* choice;
        void (Keys::*play)();
        void (Keys::*stop)();
        std::vector<std::string> sounds;
    } groups[] = {
        {&game::BusOnegarajState::oneHorn,
         &Keys::HornOnePlay,
         &Keys::HornOneStop,
         {"HornOne", "HornTwo", "HornThree", "HornFour"}},
        {&game::BusOnegarajState::twoHorn,
         &Keys::HornTwoPlay,
         &Keys::HornTwoStop,
         {"HornFive", "HornSix", "HornSeven", "HornEight"}},
        {&game::BusOnegarajState::threeHorn,
         &Keys::HornThreePlay,
         &Keys::HornThreeStop,
         {"HornNine", "HornTen", "HornEleven", "HornTwelwe"}},
    };
    // Garage choice and the index of the sound it picks in its group.
    const std::pair<int, int> picks[] = {{0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 0}};
    Keys& keys = LoadCabin();
    for (const Group& g : groups)
        for (auto [choice, pick] : picks) {
            SCOPED_TRACE(g.sounds[0] + " group, choice " + std::to_string(choice));
            // All four sounds are started first, so the play handler must also silence the three
            // that were not chosen, and the stop handler has something to stop.
            for (const std::string& s : g.sounds) Sound(s).Play();
            *g.choice = choice;
            (keys.*g.play)();
            EXPECT_EQ(Keys::Hhand, 2);
            for (int i = 0; i < 4; ++i) EXPECT_EQ(Sound(g.sounds[i]).isPlaying(), i == pick) << i;
            (keys.*g.stop)();
            EXPECT_EQ(Keys::Hhand, 1);
            for (const std::string& s : g.sounds) EXPECT_FALSE(Sound(s).isPlaying()) << s;
        }
    // The last pass through the third group used choice 5. The component keeps that raw value even
    // though the sound played was the first one.
    EXPECT_EQ(keys.ThreeHorn, 5);
}

TEST_F(KeysTest, GearButtonSwapsTheDriveControlsAndTheReverseBeeper) {
    Keys& keys = LoadCabin();
    keys.GearButton();
    EXPECT_EQ(Keys::rl, 1);
    EXPECT_FALSE(Control("GoButton"));
    EXPECT_FALSE(Control("AccBtn"));
    EXPECT_TRUE(Control("ComeButton"));
    EXPECT_TRUE(Control("RevBtn"));
    EXPECT_TRUE(Sound("RevTone").isPlaying());
    keys.GearButton();
    EXPECT_EQ(Keys::rl, 2);
    EXPECT_TRUE(Control("GoButton"));
    EXPECT_TRUE(Control("AccBtn"));
    EXPECT_FALSE(Control("ComeButton"));
    EXPECT_FALSE(Control("RevBtn"));
    EXPECT_FALSE(Sound("RevTone").isPlaying());
}

// The pedal check does nothing while the hand brake is off. With it on, the warning is still up at
// 0.95 s and gone at 1.05 s, which pins its length to about a second without depending on the
// exact frame.
TEST_F(KeysTest, BrakePedalCheckWarnsForASecondOnlyWithTheHandBrakeOn) {
    Keys& keys = LoadCabin();
    keys.BrakePedalCheck();
    EXPECT_FALSE(Control("HBrakeWarning"));
    EXPECT_FALSE(Sound("WarningAudio").isPlaying());

    keys.HandBrakeOn();
    EXPECT_FALSE(Control("BrakePedal"));
    EXPECT_FALSE(Control("HbrakeOn"));
    EXPECT_TRUE(Control("HbrakeOff"));
    keys.BrakePedalCheck();
    EXPECT_TRUE(Control("HBrakeWarning"));
    EXPECT_TRUE(Sound("WarningAudio").isPlaying());
    Run(0.95);
    EXPECT_TRUE(Control("HBrakeWarning"));
    Run(0.1);
    EXPECT_FALSE(Control("HBrakeWarning"));

    keys.HandBrakeOff();
    EXPECT_TRUE(Control("BrakePedal"));
    EXPECT_TRUE(Control("HbrakeOn"));
    EXPECT_FALSE(Control("HbrakeOff"));
}

TEST_F(KeysTest, TimedTogglesLandAfterTheirDelayEvenWhenPressedAgain) {
    Keys& keys = LoadCabin();
    // Two shutter presses within its run toggle twice: it ends where it started.
    keys.ShutterBtn();
    Run(1);
    keys.ShutterBtn();
    Run(1.6);
    EXPECT_EQ(Keys::ShutterMod, 1);
    Run(1);
    EXPECT_EQ(Keys::ShutterMod, 2);

    // The deck opens after 2.5 s; closed again meanwhile, the pending opening still lands.
    keys.DekyBtn();
    Run(1);
    EXPECT_EQ(Keys::Deky, 1);
    // The code is set to open by hand because the first press is still pending. The next press
    // then takes the closing path, which acts at once.
    Keys::Deky = 2;
    keys.DekyBtn();
    EXPECT_EQ(Keys::Deky, 1);
    Run(1.6);
    EXPECT_EQ(Keys::Deky, 2);

    // The driver's door closes at once and opens a second after the press.
    keys.DriverDoorBtn();
    // The driver's door counts the other way round from DoorMod: here 2 is closed and 1 is open.
    Run(0.9);
    EXPECT_EQ(Keys::DriverDoorMod, 2);
    Run(0.2);
    EXPECT_EQ(Keys::DriverDoorMod, 1);
    keys.DriverDoorBtn();
    EXPECT_EQ(Keys::DriverDoorMod, 2);
    EXPECT_TRUE(Sound("DoorCloseWav").isPlaying());
}

// The flash inverts whatever the head lights were and then restores it, so lights that are on go
// dark for the flash. Checks at 0.15 s and 0.25 s bracket the moment of return.
TEST_F(KeysTest, HeadLightFlashAndHandSignalLastAFifthOfASecond) {
    Keys& keys = LoadCabin();
    struct Case {
        int before, during;
    } cases[] = {{1, 2}, {2, 1}};
    for (const Case& c : cases) {
        Keys::HedMod = c.before;
        keys.HedSignal();
        EXPECT_EQ(Keys::HedMod, c.during);
        Run(0.15);
        EXPECT_EQ(Keys::HedMod, c.during);
        Run(0.1);
        EXPECT_EQ(Keys::HedMod, c.before);
    }
    keys.DhandBtn();
    EXPECT_EQ(Keys::Dhand, 2);
    Run(0.25);
    EXPECT_EQ(Keys::Dhand, 1);
}

// A stray value does not fold the same way everywhere. The head light and wiper buttons give 1
// from a stray, so 0 becomes 1 and 3 becomes 1. The LED and door buttons give 2, so 0 becomes 2
// and 5 becomes 2.
TEST_F(KeysTest, TwoValuedButtonsToggleAndFoldStrayValues) {
    struct Case {
        void (Keys::*press)();
        Shared<int>* code;
        const char* name;
        int before, after;
    } cases[] = {
        {&Keys::HeadLightBtn, &Keys::HedMod, "HeadLightBtn", 1, 2},
        {&Keys::HeadLightBtn, &Keys::HedMod, "HeadLightBtn", 2, 1},
        {&Keys::HeadLightBtn, &Keys::HedMod, "HeadLightBtn", 0, 1},
        {&Keys::LedBtn, &Keys::LedMod, "LedBtn", 2, 1},
        {&Keys::LedBtn, &Keys::LedMod, "LedBtn", 0, 2},
        {&Keys::InLightBtn, &Keys::InLightMod, "InLightBtn", 1, 2},
        {&Keys::DoorBtn, &Keys::DoorMod, "DoorBtn", 2, 1},
        {&Keys::DoorBtn, &Keys::DoorMod, "DoorBtn", 5, 2},
        {&Keys::WiperBtn, &Keys::Wpr, "WiperBtn", 1, 2},
        {&Keys::WiperBtn, &Keys::Wpr, "WiperBtn", 3, 1},
    };
    Keys& keys = LoadCabin();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " from " + std::to_string(c.before));
        *c.code = c.before;
        (keys.*c.press)();
        EXPECT_EQ(*c.code, c.after);
    }
}

TEST_F(KeysTest, EngineSoundChoiceIsStoredOnEachPress) {
    Keys& keys = LoadCabin();
    keys.WisilBtn();
    EXPECT_EQ(Keys::Wisil, 1);
    EXPECT_EQ(game::Prefs().GetInt("Wisil"), 1);
    keys.WisilBtn();
    EXPECT_EQ(Keys::Wisil, 2);
    EXPECT_EQ(game::Prefs().GetInt("Wisil"), 2);
    // The next driving scene reads the stored choice back.
    Keys::Wisil = 0;
    Engine::Get().Reset();
    LoadCabin();
    EXPECT_EQ(Keys::Wisil, 2);
}

TEST_F(KeysTest, PanelButtonsSwapAPanelForItsStandIn) {
    struct Case {
        void (Keys::*press)();
        const char* panel;
        const char* standIn;
    } cases[] = {{&Keys::HideBtn, "HidePanel", "HidePanelButton"},
                 {&Keys::EyeBtn, "Panel", "WaterMark"}};
    Keys& keys = LoadCabin();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        for (bool shownAfter : {false, true, false}) {
            (keys.*c.press)();
            EXPECT_EQ(Control(c.panel), shownAfter);
            EXPECT_EQ(Control(c.standIn), !shownAfter);
        }
    }
}

// Boarding and alighting have separate codes, 1 during the stop and 2 after it, but both drive the
// same DoorMod. Each pair closes the door again, so the next opening is a real change.
TEST_F(KeysTest, PassengerStopsOpenAndCloseTheDoors) {
    Keys& keys = LoadCabin();
    keys.GetPasOn();
    EXPECT_EQ(Keys::GetPas, 1);
    EXPECT_EQ(Keys::DoorMod, 2);
    keys.GetPasOff();
    EXPECT_EQ(Keys::GetPas, 2);
    EXPECT_EQ(Keys::DoorMod, 1);
    keys.DropPasOn();
    EXPECT_EQ(Keys::DropPas, 1);
    EXPECT_EQ(Keys::DoorMod, 2);
    keys.DropPasOff();
    EXPECT_EQ(Keys::DropPas, 2);
    EXPECT_EQ(Keys::DoorMod, 1);
}

}  // namespace
}  // namespace drivingtest
