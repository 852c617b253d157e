// Scenes: deferred loading by build index, editions, shared variables that outlive scenes,
// fields and references bound from scene data, and prefabs.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/engine/Shared.h"
#include "platform/ui/Ui.h"

namespace enginetest {
namespace {

using namespace engine;

// The name is pasted in without escaping, so it must not contain a quote or a backslash.
std::string OneRecorder(const std::string& name) {
    return R"({"objects": [{"name": ")" + name + R"(", "components": [{"type": "Recorder"}]}]})";
}

// Gives each test scenes 0 to 3, with scene 0 open but no frame run yet, so hooks set in a test
// body still catch S0's Start.
class Scenes : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Object S1 is in scene 1 and so on, which lets the event log tell which scene an entry
        // came from.
        for (int i = 1; i <= 3; ++i) WriteScene(i, OneRecorder("S" + std::to_string(i)));
        Open(OneRecorder("S0"));
    }
};

TEST_F(Scenes, LastRequestOfAFrameWinsAndTheFrameEndsInTheOldScene) {
    Recorder::onUpdate = [](Recorder& r) {
        // The hook is shared by the Recorders of every scene. Without this line S2 would ask for
        // another load in its own first Update.
        if (r.owner()->name != "S0") return;
        LoadScene(1);
        LoadScene(2);
    };
    Frames(1);
    // Late follows Update even though a load was requested in between: the swap waits for the end
    // of the frame.
    EXPECT_EQ(Events("S0"), (Strings{"Start", "Update", "Late"}));
    EXPECT_EQ(Engine::Get().ActiveSceneIndex(), 2);
    EXPECT_FALSE(Engine::Get().LoadPending());
    // Scene 1 is skipped altogether, not loaded and then replaced.
    EXPECT_FALSE(InfoContaining("scene 1 loaded"));
    Frames(1);
    // This is the second frame of the run, so S2 gets a Fixed in its first frame, which S0 did
    // not.
    EXPECT_EQ(Events("S2"), (Strings{"Start", "Fixed", "Update", "Late"}));
    EXPECT_TRUE(Events("S1").empty());
}

TEST_F(Scenes, SceneMissingFromTheEditionLogsAndStays) {
    Scene* before = Engine::Get().scene();
    // A request by index logs the fault and leaves nothing pending, whereas LoadSceneNow below
    // throws for the same index.
    LoadScene(7);
    EXPECT_EQ(ErrorsContaining("scene 7 is not in the \"test\" edition"), 1);
    EXPECT_FALSE(Engine::Get().LoadPending());
    Frames(1);
    EXPECT_EQ(Engine::Get().scene(), before);
    EXPECT_EQ(Events("S0"), (Strings{"Start", "Update", "Late"}));
    EXPECT_THROW(Engine::Get().LoadSceneNow(7), SceneError);
    EXPECT_EQ(Engine::Get().scene(), before);
}

TEST_F(Scenes, BuildIndicesBelongToTheCurrentEdition) {
    Engine& e = Engine::Get();
    EXPECT_EQ(e.Editions(), (Strings{"other", "test"}));
    e.SetEdition("other");
    EXPECT_TRUE(e.HasScene(0));
    // Scene 1 exists in the "test" edition, so this shows that the lookup moved with the switch.
    EXPECT_FALSE(e.HasScene(1));
    LoadScene(1);
    EXPECT_EQ(ErrorsContaining("scene 1 is not in the \"other\" edition"), 1);
    EXPECT_THROW(e.SetEdition("nope"), std::runtime_error);
    // The refused name leaves the edition chosen before it in place.
    EXPECT_EQ(e.Edition(), "other");
}

TEST_F(Scenes, SharedVariablesSurviveLoadsUntilResetAll) {
    // Runs once in each of the two scenes: Score goes 0, 5, 10 and Motto grows from "S0" to
    // "S0S1", so a reset on load would show in both.
    Recorder::onStart = [](Recorder& r) {
        Recorder::Score += 5;
        Recorder::Motto = Recorder::Motto.get() + r.owner()->name;
    };
    Frames(1);
    Engine::Get().LoadSceneNow(1);
    Frames(1);
    EXPECT_EQ(Recorder::Score, 10);
    EXPECT_EQ(Recorder::Motto.get(), "S0S1");

    // Reached by name, as scripts and tests reach them.
    SharedBase* score = SharedState::Find("Recorder.Score");
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->Get().i, 10);
    // A whole number is accepted for a float variable.
    EXPECT_TRUE(SharedState::Find("Recorder.Speed")->Set(Value::Int(3)));
    EXPECT_EQ(Recorder::Speed, 3.0f);
    // A float given to a whole-number variable is cut, not rounded: 7.9 becomes 7.
    EXPECT_TRUE(score->Set(Value::Float(7.9f)));
    EXPECT_EQ(Recorder::Score, 7);
    EXPECT_FALSE(score->Set(Value::String("x")));
    EXPECT_FALSE(SharedState::Find("Recorder.Motto")->Set(Value::Int(1)));
    // The refused string left the value as it was.
    EXPECT_EQ(Recorder::Score, 7);
    EXPECT_EQ(SharedState::Find("Recorder.Nope"), nullptr);

    SharedState::ResetAll();
    EXPECT_EQ(Recorder::Score, 0);
    EXPECT_EQ(Recorder::Speed, 0.0f);
    EXPECT_EQ(Recorder::Motto.get(), "");
}

TEST_F(Scenes, FieldsOfEveryKindAreSetFromSceneData) {
    Open(R"({"objects": [
      {"name": "A", "components": [{"type": "Recorder", "fields": {
        "target": "B/C", "other": null, "speaker": "B", "count": -3, "speed": 2, "armed": true,
        "label": "x\u00e9", "offset": [1, 2.5, -3], "stops": [4, 5], "weights": [0.5, 1]}}]},
      {"name": "B", "components": [{"type": "AudioSource"}], "children": [{"name": "C"}]}]})");
    Recorder& r = RecorderAt("A");
    EXPECT_EQ(r.target.get(), &ObjectAt("B/C"));
    EXPECT_FALSE(r.other);
    // The data names an object, but the field is bound to the AudioSource on it.
    EXPECT_EQ(r.speaker.get(), ObjectAt("B").GetComponent<AudioSource>());
    EXPECT_EQ(r.count, -3);
    EXPECT_EQ(r.speed, 2.0f);
    EXPECT_TRUE(r.armed);
    EXPECT_EQ(r.label, "x\xC3\xA9");
    EXPECT_EQ(r.offset, Vec3(1, 2.5f, -3));
    EXPECT_EQ(r.stops, (std::vector<int>{4, 5}));
    EXPECT_EQ(r.weights, (std::vector<float>{0.5f, 1}));
}

TEST_F(Scenes, FieldValuesSetFromOutsideConvertNumbersOnly) {
    Recorder& r = RecorderAt("S0");
    const ClassInfoBase& info = *r.classInfo();
    // Looser than scene data, where a fraction for a whole-number field is a SceneError: here 4.8
    // is cut to 4.
    EXPECT_TRUE(SetFieldValue(r, *info.FindField("count"), Value::Float(4.8f)));
    EXPECT_EQ(r.count, 4);
    EXPECT_TRUE(SetFieldValue(r, *info.FindField("armed"), Value::Int(1)));
    EXPECT_TRUE(r.armed);
    EXPECT_FALSE(SetFieldValue(r, *info.FindField("speed"), Value::String("fast")));
    EXPECT_FALSE(SetFieldValue(r, *info.FindField("label"), Value::Int(2)));
    EXPECT_FALSE(SetFieldValue(r, *info.FindField("target"), Value::Int(2)));
    Value v;
    ASSERT_TRUE(GetFieldValue(r, *info.FindField("count"), v));
    EXPECT_EQ(v.type, Value::Type::Int);
    EXPECT_EQ(v.i, 4);
}

// A bus stop: its behaviour points at its own sign and at its root, its pole at the scene's
// depot, and its button calls its own behaviour.
const char* kStopPrefab = R"({"object": {"name": "Stop", "components": [
    {"type": "Recorder", "fields": {"target": "Sign", "other": "."}}],
  "children": [
    {"name": "Sign"},
    {"name": "Pole", "components": [{"type": "Recorder", "fields": {"target": "/Depot"}}]},
    {"name": "Bell", "components": [{"type": "Button", "onClick": ["Recorder.Ping"]}]}]}})";

TEST_F(Scenes, PrefabReferencesResolveWithinEachInstance) {
    WriteAsset("prefabs/stop.json", kStopPrefab);
    // The Sign at the top of the scene is a decoy: a prefab's plain "Sign" must find the one
    // inside its own instance. "." is the instance's root, a leading slash starts from the scene's
    // top level, and # looks up an id.
    Open(R"({"objects": [
      {"name": "Sign"},
      {"name": "Depot"},
      {"prefab": "prefabs/stop.json", "name": "North", "id": "north", "position": [0, 0, 10]},
      {"prefab": "prefabs/stop.json", "name": "South", "active": false},
      {"name": "Board", "components": [
        {"type": "Recorder", "fields": {"target": "South/Sign", "other": "#north"}}]}
    ]})");
    for (const char* stop : {"North", "South"}) {
        SCOPED_TRACE(stop);
        Recorder& r = RecorderAt(stop);
        EXPECT_EQ(r.target.get(), &ObjectAt(std::string(stop) + "/Sign"));
        EXPECT_EQ(r.other.get(), &ObjectAt(stop));
        EXPECT_EQ(RecorderAt(std::string(stop) + "/Pole").target.get(), &ObjectAt("Depot"));
    }
    EXPECT_EQ(ObjectAt("North").localPosition(), Vec3(0, 0, 10));
    // South is inactive, yet the references into it and within it were bound all the same.
    EXPECT_FALSE(ObjectAt("South").activeSelf());
    EXPECT_EQ(RecorderAt("Board").target.get(), &ObjectAt("South/Sign"));
    EXPECT_EQ(RecorderAt("Board").other.get(), &ObjectAt("North"));

    Button* bell = ObjectAt("South/Bell").GetComponent<Button>();
    bell->Press();
    bell->Release();
    // The button found the Recorder on its own instance's root, not the one on South/Pole or on
    // North. No frame has run, so the log holds no lifecycle calls.
    EXPECT_EQ(Recorder::log, Strings{"Ping:South"});
}

TEST_F(Scenes, FaultInAPrefabNamesThePrefabFile) {
    WriteAsset("prefabs/bad.json", "{\"object\": {\"name\": \"Stop\",\n  \"colour\": 1}}");
    WriteScene(1, R"({"objects": [{"prefab": "prefabs/bad.json"}]})");
    try {
        Engine::Get().LoadSceneNow(1);
        FAIL() << "loaded a bad prefab";
    } catch (const SceneError& e) {
        EXPECT_EQ(e.file, (assets / "prefabs/bad.json").string());
        EXPECT_EQ(e.line, 2);
        EXPECT_NE(std::string(e.what()).find("unknown key \"colour\""), std::string::npos);
    }
    EXPECT_EQ(Engine::Get().ActiveSceneIndex(), 0);
}

// Without a check for this, expanding the prefab would never end.
TEST_F(Scenes, PrefabThatContainsItselfIsRefused) {
    WriteAsset("prefabs/loop.json",
               R"({"object": {"name": "L", "children": [{"prefab": "prefabs/loop.json"}]}})");
    WriteScene(1, R"({"objects": [{"prefab": "prefabs/loop.json"}]})");
    EXPECT_THROW(Engine::Get().LoadSceneNow(1), SceneError);
    EXPECT_EQ(Engine::Get().ActiveSceneIndex(), 0);
}

// Holds a reference to a component kind that no other test leaves unset: the error about
// an unset reference is written once per kind for the whole run.
struct Beacon : Component {
    static constexpr const char* kTypeName = "Beacon";
    const char* TypeName() const override { return kTypeName; }
    float brightness = 0;
};
// The scene below gives the beacon field no value, so Shine goes through an unset reference, and
// does so without testing it first.
struct Keeper : Behaviour {
    Ref<Beacon> beacon;
    void Shine() { beacon->brightness += 1; }
    static void Describe(ClassInfo<Keeper>& c) {
        c.Field("beacon", &Keeper::beacon).Op("Shine", &Keeper::Shine);
    }
};

TEST_F(Scenes, UnsetReferenceLogsOnceAndActsOnAStandIn) {
    // A static initialiser runs once per process, so repeating the test does not register the
    // class twice.
    static const bool registered = [] {
        Registry::Register<Keeper>("Keeper");
        return true;
    }();
    (void)registered;
    Open(R"({"objects": [{"name": "K", "components": [{"type": "Keeper"}]}]})");
    Keeper& k = *ObjectAt("K").GetComponent<Keeper>();
    ASSERT_FALSE(k.beacon);
    const float before = k.beacon->brightness;
    for (int i = 0; i < 3; ++i) k.Shine();
    // Counted over repeated runs of this test too.
    static int reported = 0;
    // The first run adds 1 and later runs in the same process add 0, so the total stays at 1.
    reported += ErrorsContaining("a scene reference of type");
    EXPECT_EQ(reported, 1);
    EXPECT_EQ(ErrorsContaining("Beacon"), ErrorsContaining("a scene reference of type"));
    EXPECT_EQ(k.beacon->brightness, before + 3);
    EXPECT_EQ(k.beacon->owner(), nullptr);
    EXPECT_FALSE(k.beacon);  // still unset: the stand-in is not bound
}

}  // namespace
}  // namespace enginetest
