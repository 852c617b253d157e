// The steering inputs: dragging the on-screen wheel round its centre, its return to centre and
// its turn by the key axis, the angles every input writes into the wheels and models, the arrow
// buttons' turn value, and the choice of controls shown when a driving scene starts.
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "DriveScene.h"
#include "driving/ArrowController.h"
#include "driving/BusAndControl.h"
#include "driving/Csteering.h"
#include "driving/KDHArrow.h"
#include "driving/KDHsteering.h"
#include "driving/MyScript.h"
#include "frontend/HomeScript.h"
#include "game/CarSelectState.h"
#include "game/GarageScriptState.h"
#include "game/SettingsState.h"
#include "platform/ui/Joystick.h"

namespace {

using namespace drivetest;
using engine::Vec2;
using engine::Vec3;
using game::KDHsteering;

// A vehicle's three physics wheels and three models, and one steering behaviour (component
// JSON) on the on-screen control "/Canvas/Control", a 200 x 200 rectangle; `more` are further
// objects of the canvas.
std::string Rig(const std::string& behaviour, const std::string& more = "") {
    return R"({"objects": [
      {"name": "Car", "children": [
        {"name": "WheelFL", "components": [{"type": "WheelCollider"}]},
        {"name": "WheelFR", "components": [{"type": "WheelCollider"}]},
        {"name": "Column", "components": [{"type": "WheelCollider"}]},
        {"name": "FL", "euler": [5, 0, 0]}, {"name": "FR", "euler": [5, 0, 0]},
        {"name": "Steer", "euler": [20, 0, 0]}]},
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Control", "rect": {"size": [200, 200]}, "components": [)" +
           behaviour + "]}" + more + "]}]}";
}

// The behaviour's component JSON with the rig's wiring for its class and `extra` fields.
std::string Steering(const std::string& cls, const std::string& extra = "") {
    bool dragged = cls == "KDHsteering" || cls == "Csteering";
    bool perFrame = cls == "KDHsteering" || cls == "KDHSensor" || cls == "KDHArrow";
    std::string f =
        R"("WheelFL": "/Car/WheelFL", "WheelFR": "/Car/WheelFR", "Steer": "/Car/Steer")";
    f += dragged ? R"(, "SteeringCollider": "/Car/Column", "Wheel": "/Canvas/Control")"
                 : R"(, "SteerCollider": "/Car/Column")";
    if (perFrame) f += R"(, "FL": "/Car/FL", "FR": "/Car/FR")";
    if (!extra.empty()) f += ", " + extra;
    return R"({"type": ")" + cls + R"(", "fields": {)" + f + "}}";
}

class SteeringTest : public DriveScene {
public:
    using DriveScene::Component;
    using DriveScene::Find;
    using DriveScene::Load;

    void SetUp() override {
        DriveScene::SetUp();
        game::Prefs().Clear();
    }
    void TearDown() override {
        DriveScene::TearDown();
        game::Prefs().Clear();
    }
    template <class T>
    T& Behaviour() const {
        return *Component<T>("Canvas/Control");
    }
    // Frames of `dt` seconds.
    void Frames(int n, float dt) {
        for (int k = 0; k < n; ++k) Engine::Get().Frame(dt);
    }
    Vec2 WheelCentre() const {
        Engine& e = Engine::Get();
        return engine::Ui::RectOf(*Find("Canvas/Control"), e.screenWidth, e.screenHeight).center();
    }
    // A point `radius` pixels from the wheel's centre, `degrees` clockwise from straight up.
    Vec2 At(float degrees, float radius = 100) const {
        Vec2 c = WheelCentre();
        float a = degrees * engine::kDeg2Rad;
        return {c.x + radius * std::sin(a), c.y + radius * std::cos(a)};
    }
    void Pointer(Engine::PointerPhase phase, Vec2 p) {
        engine::PointerEvent e;
        e.position = p;
        Engine::Get().DeliverPointer(*Find("Canvas/Control"), phase, e);
    }
    float Steer(const std::string& wheel) const { return WheelAt("Car/" + wheel)->steerAngle; }
    Vec3 Euler(const std::string& model) const { return Find("Car/" + model)->localEulerAngles(); }
};

// The released wheel moves back at ReleasedSpeed and snaps the last bit smaller than a step:
// per frame for the dragged wheel, per physics step for its per-step form.
TEST_F(SteeringTest, ReleasedWheelReturnsToCentreInOneSecond) {
    struct Case {
        const char* cls;
        float dt;  // one frame, holding one physics step for the per-step form
        std::function<float&(SteeringTest&)> angle;
    };
    const Case cases[] = {
        {"KDHsteering", Engine::kHeadlessFrame,
         [](SteeringTest& t) -> float& { return t.Behaviour<KDHsteering>().WheelAngle; }},
        {"Csteering", Engine::kFixedStep,
         [](SteeringTest& t) -> float& { return t.Behaviour<game::Csteering>().WheelAngle; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cls);
        Load(Rig(Steering(c.cls)));
        float& angle = c.angle(*this);
        angle = 300;
        int perSecond = static_cast<int>(std::lround(1 / c.dt));
        Frames(perSecond / 2, c.dt);
        EXPECT_NEAR(angle, 150, 0.01f);
        EXPECT_NEAR(Find("Canvas/Control")->localEulerAngles().z, -150, 0.01f);
        Frames(perSecond - perSecond / 2, c.dt);
        EXPECT_NEAR(angle, 0, 0.001f);
        Frames(1, c.dt);
        EXPECT_EQ(angle, 0);

        angle = -(300 * c.dt + 2);  // one step leaves -2, smaller than the next step
        Frames(1, c.dt);
        EXPECT_NEAR(angle, -2, 1e-4f);
        Frames(1, c.dt);
        EXPECT_EQ(angle, 0);
        Engine::Get().UnloadScene();
    }
}

// A drag inside the 20-pixel circle turns nothing but moves the reference angle, so the next
// step outside measures from there.
TEST_F(SteeringTest, DragNearTheCentreOnlyMovesTheReferenceAngle) {
    Load(Rig(Steering("KDHsteering")));
    KDHsteering& s = Behaviour<KDHsteering>();
    Pointer(Engine::PointerPhase::Down, At(0));
    EXPECT_TRUE(s.Wheelbeingheld);
    EXPECT_NEAR(s.center.x, WheelCentre().x, 1e-4f);
    EXPECT_NEAR(s.LastWheelAngle, 0, 1e-3f);

    Pointer(Engine::PointerPhase::Drag, At(90));
    EXPECT_NEAR(s.WheelAngle, 90, 1e-3f);

    Pointer(Engine::PointerPhase::Drag, At(225, 10));  // 10 pixels out, pointer angle 135
    EXPECT_NEAR(s.WheelAngle, 90, 1e-3f);
    EXPECT_NEAR(s.LastWheelAngle, 135, 1e-3f);

    // Left half, pointer angle 90: the change 90 - 135 is taken away, so the wheel turns on.
    Pointer(Engine::PointerPhase::Up, At(270));
    EXPECT_NEAR(s.WheelAngle, 135, 1e-3f);
    EXPECT_FALSE(s.Wheelbeingheld);
}

// Circling clockwise past the limit holds the wheel at 400; turning back starts from there.
// At the limit, sensitivity 1 gives 50 degrees at the front wheels and -150 at the column.
TEST_F(SteeringTest, WheelStopsAtItsLimitAndSteersByItsSensitivity) {
    Load(Rig(Steering("KDHsteering", R"("Sensitive": 1)")));
    KDHsteering& s = Behaviour<KDHsteering>();
    EXPECT_EQ(s.maxSteerAngle, 25);
    Pointer(Engine::PointerPhase::Down, At(5));
    for (float a = 15; a <= 1075; a += 10) Pointer(Engine::PointerPhase::Drag, At(a));
    EXPECT_EQ(s.WheelAngle, 400);
    Frame();  // still held: no return to centre
    EXPECT_EQ(s.Output, 1);
    EXPECT_NEAR(Steer("WheelFL"), 50, 1e-4f);
    EXPECT_NEAR(Steer("WheelFR"), 50, 1e-4f);
    EXPECT_NEAR(Steer("Column"), -150, 1e-4f);
    EXPECT_NEAR(Find("Canvas/Control")->localEulerAngles().z, -400, 1e-3f);

    Pointer(Engine::PointerPhase::Drag, At(1055));
    EXPECT_NEAR(s.WheelAngle, 380, 1e-3f);
}

// What each input writes, from a known input, after one frame (or physics step): the front
// wheels, the column, the front wheel models (per-frame inputs only; X kept, Y the wheel's
// angle) and the cabin steering wheel (column form turns Z, yaw form turns Y; X kept).
TEST_F(SteeringTest, EachInputWritesItsTableOfAngles) {
    enum class Form { Column, Yaw };
    struct Case {
        const char* name;
        std::string behaviour;
        std::function<void(SteeringTest&)> input;
        float front, column;
        bool models;
        Form form;
    };
    auto held = [](float angle) {
        return [angle](SteeringTest& t) {
            KDHsteering* k = t.Find("Canvas/Control")->GetComponent<KDHsteering>();
            game::Csteering* c = t.Find("Canvas/Control")->GetComponent<game::Csteering>();
            if (k) {
                k->Wheelbeingheld = true;
                k->WheelAngle = angle;
            }
            if (c) {
                c->Wheelbeingheld = true;
                c->WheelAngle = angle;
            }
        };
    };
    auto tilt = [](SteeringTest&) { engine::Input::SetAcceleration({0.5f, 0, 0}); };
    auto turn = [](float v) {
        return [v](SteeringTest& t) {
            auto* k = t.Find("Canvas/Control")->GetComponent<game::KDHArrow>();
            auto* a = t.Find("Canvas/Control")->GetComponent<game::ArrowController>();
            if (k) k->TurnInput(v);
            if (a) a->TurnInput(v);
        };
    };
    const float kStep = Engine::kFixedStep;
    const Case cases[] = {
        // Output 0.5 with sensitivity 2 (factor 16).
        {"wheel per frame", Steering("KDHsteering", R"("Sensitive": 2)"), held(200), 16, -75, true,
         Form::Column},
        // Output 0.5 of 4000.
        {"wheel per step", Steering("Csteering"), held(2000), 2 * 0.5f * 1200 * kStep, 150, false,
         Form::Yaw},
        // Sensitivity 3 (factor 17); tilt 0.5 over a 1/60 s frame.
        {"tilt per frame", Steering("KDHSensor", R"("Sensitivity": 3)"), tilt, 0.5f / 60 * 20 * 17,
         -0.5f / 60 * 20 * 17 * 10, true, Form::Column},
        {"tilt per step", Steering("Csensor"), tilt, 0.5f * kStep * 3600, 0.5f * kStep * 36000,
         false, Form::Yaw},
        // Sensitivity 1 (factor 10), turning left.
        {"arrows per frame", Steering("KDHArrow", R"("Sensitivity": 1)"), turn(-1), -10, 150, true,
         Form::Column},
        // A choice other than 1, 2, 3 keeps the scene's factor.
        {"arrows, own factor", Steering("KDHArrow", R"("Sensitivity": 4, "maxSteerAngle": 30)"),
         turn(1), 30, -150, true, Form::Column},
        {"arrows per step", Steering("ArrowController"), turn(1), 1000 * kStep, 1000 * kStep, false,
         Form::Yaw},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Input::Reset();
        Load(Rig(c.behaviour));
        c.input(*this);
        Frames(1, kStep);  // one frame holding one physics step
        EXPECT_NEAR(Steer("WheelFL"), c.front, 1e-3f);
        EXPECT_NEAR(Steer("WheelFR"), c.front, 1e-3f);
        EXPECT_NEAR(Steer("Column"), c.column, 1e-3f);
        for (const char* m : {"FL", "FR"}) {
            Vec3 e = Euler(m);
            EXPECT_NEAR(e.x, 5, 1e-4f) << m;
            EXPECT_NEAR(e.y, c.models ? c.front : 0, 1e-3f) << m;
            EXPECT_NEAR(e.z, 0, 1e-4f) << m;
        }
        Vec3 s = Euler("Steer");
        EXPECT_NEAR(s.x, 20, 1e-4f);
        EXPECT_NEAR(c.form == Form::Column ? s.z : s.y, c.column, 1e-3f);
        EXPECT_NEAR(c.form == Form::Column ? s.y : s.z, 0, 1e-4f);
        Engine::Get().UnloadScene();
    }
}

// With no pointer on it, the Horizontal axis turns the wheel towards axis x the limit at
// keySpeed; at rest the wheel returns to centre. A hidden canvas or a held wheel ignores it.
TEST_F(SteeringTest, KeyAxisTurnsTheWheelWhileNoPointerHoldsIt) {
    struct Case {
        const char* cls;
        float dt;  // one frame, holding one physics step for the per-step form
        float limit;
        std::function<float&(SteeringTest&)> angle;
        std::function<bool&(SteeringTest&)> held;
    };
    const Case cases[] = {
        {"KDHsteering", Engine::kHeadlessFrame, 400,
         [](SteeringTest& t) -> float& { return t.Behaviour<KDHsteering>().WheelAngle; },
         [](SteeringTest& t) -> bool& { return t.Behaviour<KDHsteering>().Wheelbeingheld; }},
        {"Csteering", Engine::kFixedStep, 4000,
         [](SteeringTest& t) -> float& { return t.Behaviour<game::Csteering>().WheelAngle; },
         [](SteeringTest& t) -> bool& { return t.Behaviour<game::Csteering>().Wheelbeingheld; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cls);
        engine::Input::Reset();
        Load(Rig(Steering(c.cls)));
        float& angle = c.angle(*this);
        float step = 600 * c.dt;  // the default keySpeed, twice ReleasedSpeed

        engine::Input::SetAxis("Horizontal", 1);
        Frames(1, c.dt);
        EXPECT_NEAR(angle, step, 1e-3f);
        Frames(static_cast<int>(c.limit / step) + 2, c.dt);
        EXPECT_EQ(angle, c.limit);  // at the limit, and no return to centre

        engine::Input::SetAxis("Horizontal", -0.25f);
        Frames(1, c.dt);
        EXPECT_NEAR(angle, c.limit - step, 1e-2f);
        Frames(static_cast<int>(1.25f * c.limit / step) + 2, c.dt);
        EXPECT_NEAR(angle, -0.25f * c.limit, 1e-3f);

        engine::Input::SetAxis("Horizontal", 0);
        Frames(1, c.dt);
        EXPECT_NEAR(angle, -0.25f * c.limit + 300 * c.dt, 1e-2f);

        c.held(*this) = true;  // a pointer holds it: the axis does nothing
        engine::Input::SetAxis("Horizontal", 1);
        float before = angle;
        Frames(3, c.dt);
        EXPECT_EQ(angle, before);

        c.held(*this) = false;  // the canvas is off: back to centre despite the axis
        Find("Canvas")->GetComponent<engine::Canvas>()->enabled = false;
        Frames(1, c.dt);
        EXPECT_NEAR(angle, before + 300 * c.dt, 1e-2f);
        Engine::Get().UnloadScene();
    }
}

// The arrow buttons call TurnInput with their turn value on press and 0 on release; their
// keys press them like a pointer does.
TEST_F(SteeringTest, ArrowButtonsPassTheirTurnValue) {
    auto button = [](const char* name, const char* key, int value) {
        return std::string(R"({"name": ")") + name + R"(", "rect": {"size": [80, 80]},
          "components": [{"type": "Button", "keys": [")" +
               key + R"("],
            "onDown": [{"call": "KDHArrow.TurnInput", "args": [)" +
               std::to_string(value) +
               R"(]}], "onUp": [{"call": "KDHArrow.TurnInput", "args": [0]}]}]})";
    };
    Load(Rig(Steering("KDHArrow", R"("Sensitivity": 2)"),
             ", " + button("ArrowLeft", "A", -1) + ", " + button("ArrowRight", "D", 1)));
    game::KDHArrow& arrows = Behaviour<game::KDHArrow>();
    engine::Scene& s = *Engine::Get().scene();

    engine::Ui::DispatchKey(s, "D", true);
    Frame();
    EXPECT_EQ(arrows.Turn, 1);
    EXPECT_NEAR(Steer("WheelFL"), 7, 1e-4f);
    engine::Ui::DispatchKey(s, "D", false);
    engine::Ui::DispatchKey(s, "A", true);
    Frame();
    EXPECT_EQ(arrows.Turn, -1);
    EXPECT_NEAR(Steer("WheelFR"), -7, 1e-4f);
    engine::Ui::DispatchKey(s, "A", false);
    Frame();
    EXPECT_EQ(arrows.Turn, 0);
    EXPECT_EQ(Steer("WheelFL"), 0);
}

// A scene of plain root objects named as `names`, all shown or all hidden, and one behaviour
// of class `cls` on "/Driving" whose fields of those names point at them.
std::string Panel(const std::string& cls, const std::vector<std::string>& names, bool shown) {
    std::ostringstream o, fields;
    o << R"({"objects": [)";
    for (size_t i = 0; i < names.size(); ++i) {
        o << R"({"name": ")" << names[i] << R"(", "active": )" << (shown ? "true" : "false")
          << "}, ";
        fields << (i ? ", " : "") << '"' << names[i] << R"(": "/)" << names[i] << '"';
    }
    o << R"({"name": "Driving", "components": [{"type": ")" << cls << R"(", "fields": {)"
      << fields.str() << "}}]}]}";
    return o.str();
}

std::set<std::string> Words(const std::string& s) {
    std::istringstream in(s);
    std::set<std::string> out;
    for (std::string w; in >> w;) out.insert(w);
    return out;
}

// Loads the panel twice, once all shown and once all hidden, and checks that exactly `shown`
// are shown and `hidden` hidden, and every other object was left as it was.
void ExpectSwitched(SteeringTest& t, const std::string& cls, const std::vector<std::string>& names,
                    const std::function<void()>& state, const std::string& shown,
                    const std::string& hidden) {
    std::set<std::string> on = Words(shown), off = Words(hidden);
    for (bool initially : {true, false}) {
        SCOPED_TRACE(initially ? "all shown before" : "all hidden before");
        engine::SharedState::ResetAll();
        state();
        t.Load(Panel(cls, names, initially));
        for (const std::string& n : names) {
            bool want = on.count(n) ? true : off.count(n) ? false : initially;
            EXPECT_EQ(Engine::Get().scene()->Find(n)->activeSelf(), want) << n;
        }
        Engine::Get().UnloadScene();
    }
}

const std::vector<std::string> kControlSetObjects = {
    "BusWheel",        "TruckWheel",  "BusController",   "BusSteeringWheel",   "BusArrowLeft",
    "BusArrowRight",   "BusSensor",   "TruckController", "TruckSteeringWheel", "TruckArrowLeft",
    "TruckArrowRight", "TruckSensor", "TaxiController",  "TaxiSteeringWheel",  "TaxiArrowLeft",
    "TaxiArrowRight",  "TaxiSensor",  "TBusController",  "TBusSteeringWheel",  "TBusArrowLeft",
    "TBusArrowRight",  "TBusSensor",  "VanController",   "VanSteeringWheel",   "VanArrowLeft",
    "VanArrowRight",   "VanSensor"};

// The vehicle picks the cabin steering wheel object and its control group; the settings'
// control type picks the input inside the group. Control type 0 (the settings page never
// used) takes the main menu's steering choice instead, 0 there being the wheel.
TEST_F(SteeringTest, ControlSetShowsTheVehiclesGroupAndTheChosenInput) {
    const std::string otherControllers[5] = {
        "TruckController TaxiController TBusController VanController",
        "BusController TaxiController TBusController VanController",
        "BusController TruckController TBusController VanController",
        "BusController TruckController TaxiController VanController",
        "BusController TruckController TaxiController TBusController"};
    struct Case {
        int carMode, controlType, steerMode;
        std::string shown, hidden;
    };
    const Case cases[] = {
        {1, 1, 2, "BusWheel BusController BusSteeringWheel",
         "TruckWheel BusArrowLeft BusArrowRight BusSensor " + otherControllers[0]},
        {2, 2, 0, "TruckWheel TruckController TruckArrowLeft TruckArrowRight",
         "BusWheel TruckSteeringWheel TruckSensor " + otherControllers[1]},
        {3, 3, 0, "TaxiController TaxiSensor",
         "TaxiSteeringWheel TaxiArrowLeft TaxiArrowRight " + otherControllers[2]},
        {4, 2, 0, "BusWheel TBusController TBusArrowLeft TBusArrowRight",
         "TruckWheel TBusSteeringWheel TBusSensor " + otherControllers[3]},
        {5, 1, 3, "TruckWheel VanController VanSteeringWheel",
         "BusWheel VanArrowLeft VanArrowRight VanSensor " + otherControllers[4]},
        // The main menu's choice stands in for control type 0.
        {2, 0, 0, "TruckWheel TruckController TruckSteeringWheel",
         "BusWheel TruckArrowLeft TruckArrowRight TruckSensor " + otherControllers[1]},
        {5, 0, 2, "TruckWheel VanController VanArrowLeft VanArrowRight",
         "BusWheel VanSteeringWheel VanSensor " + otherControllers[4]},
        {3, 0, 3, "TaxiController TaxiSensor",
         "TaxiSteeringWheel TaxiArrowLeft TaxiArrowRight " + otherControllers[2]},
        // No input at all: only the cabin steering wheel object is switched.
        {2, 0, 7, "TruckWheel", "BusWheel"},
        {1, 4, 2, "BusWheel", "TruckWheel"},
        {0, 1, 0, "", ""},
        {6, 2, 0, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("car " + std::to_string(c.carMode) + ", control " +
                     std::to_string(c.controlType) + ", menu " + std::to_string(c.steerMode));
        ExpectSwitched(
            *this, "ControlSet", kControlSetObjects,
            [&] {
                game::CarSelectState::CarMode = c.carMode;
                game::SettingsState::ControlType = c.controlType;
                game::HomeScript::SteerMode = c.steerMode;
            },
            c.shown, c.hidden);
    }
}

// The garage's bus picks its lamps, doors and party lights (and the second bus's body); the
// start menu's code picks the input: 1 arrows, 2 tilt, 3 wheel. The first bus's body stays.
TEST_F(SteeringTest, BusOnShowsTheChosenBusAndInput) {
    const std::vector<std::string> objects = {
        "BusOne",        "BusTwo",        "HeadLights",  "HeadLights2", "BrakeLights",
        "BrakeLights2",  "SignalLeft",    "SignalLeft2", "SignalRight", "SignalRight2",
        "RiverseLight",  "RiverseLight2", "DoorOpen",    "DoorOpen2",   "DoorClose",
        "DoorClose2",    "Lights",        "Lights2",     "DJ",          "DJ2",
        "SteeringWheel", "ArrowLeft",     "ArrowRight",  "Sensor"};
    const std::string first =
        "HeadLights BrakeLights SignalLeft SignalRight RiverseLight DoorOpen DoorClose Lights DJ ";
    const std::string second =
        "BusTwo HeadLights2 BrakeLights2 SignalLeft2 SignalRight2 RiverseLight2 DoorOpen2 "
        "DoorClose2 Lights2 DJ2 ";
    struct Case {
        int busMod, ct;
        std::string shown, hidden;
    };
    const Case cases[] = {
        {2, 2, second + "Sensor", first + "SteeringWheel ArrowLeft ArrowRight"},
        {1, 3, first + "SteeringWheel", second + "ArrowLeft ArrowRight Sensor"},
        {0, 1, "ArrowLeft ArrowRight", "SteeringWheel Sensor"},
        {3, 0, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("bus " + std::to_string(c.busMod) + ", control " + std::to_string(c.ct));
        ExpectSwitched(
            *this, "BusOn", objects,
            [&] {
                game::GarageScriptState::BusMod = c.busMod;
                game::StartMenuState::CT = c.ct;
            },
            c.shown, c.hidden);
    }
}

// The input choice is stored and read back every frame, so the store has the last word.
TEST_F(SteeringTest, BusAndControlStoresTheInputChoice) {
    Load(R"({"objects": [{"name": "Menu", "components": [{"type": "BusAndControl"}]}]})");
    auto& menu = *Component<game::BusAndControl>("Menu");
    using game::BusAndControl;
    menu.BusTwo();
    EXPECT_EQ(BusAndControl::BusMod, 2);
    menu.BusOne();
    EXPECT_EQ(BusAndControl::BusMod, 1);

    menu.ArrowControl();
    EXPECT_EQ(BusAndControl::ControlMod, 2);
    EXPECT_EQ(game::Prefs().GetInt("ControlMod"), 2);
    menu.Sensor();
    EXPECT_EQ(game::Prefs().GetInt("ControlMod"), 3);
    menu.SteeringControl();
    EXPECT_EQ(game::Prefs().GetInt("ControlMod"), 1);

    game::Prefs().SetInt("ControlMod", 3);
    Frame();
    EXPECT_EQ(BusAndControl::ControlMod, 3);
    game::Prefs().Delete("ControlMod");
    Frame();
    EXPECT_EQ(BusAndControl::ControlMod, 0);
}

// The first stick sets the ground velocity (the vertical speed is kept); the second turns
// the body every physics step.
TEST_F(SteeringTest, StickBodyMovesAndTurnsByItsSticks) {
    Load(R"({"objects": [
      {"name": "Move"}, {"name": "Look"},
      {"name": "Body", "components": [{"type": "RigidBody"}, {"type": "MyScript"}]}]})");
    auto stick = [&](const char* name, Vec2 at) {
        auto j = std::make_unique<engine::Joystick>();
        j->deadZone = 0;
        j->Hold(at);
        return static_cast<engine::Joystick*>(Find(name)->AddComponent(std::move(j)));
    };
    auto& body = *Component<game::MyScript>("Body");
    body.joystick = stick("Move", {0.5f, -0.25f});
    body.Joy2 = stick("Look", {0.3f, 0.4f});
    auto* rb = Component<engine::RigidBody>("Body");
    rb->SetVelocity({0, -3, 9});

    Frames(1, Engine::kFixedStep);
    EXPECT_EQ(rb->velocity(), (Vec3{0.5f, -3, -0.25f}));
    EXPECT_FLOAT_EQ(body.rotateVertical, 0.4f);
    EXPECT_FLOAT_EQ(body.rotateHorizontal, -0.3f);
    Vec3 up = Find("Body")->rotation() * Vec3::Up();
    Vec3 want = engine::Quat::Euler({0.4f, 0, -0.3f}) * Vec3::Up();
    EXPECT_NEAR(Distance(up, want), 0, 1e-6f);
}

}  // namespace
