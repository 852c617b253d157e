// Bad scene data: every fault is a SceneError at the file, line and column of the fault, and
// the scene that was loaded before stays loaded and running.
#include <gtest/gtest.h>

#include <algorithm>

#include "EngineFixture.h"
#include "platform/engine/Json.h"

namespace enginetest {
namespace {

using namespace engine;

// One row of the table that the first test walks. The row is pasted into a scene file, which must
// then fail to load with the given reason at the given place. That place is found by searching the
// finished file text, so a row needs no hand-counted line or column, but the text in "at" must not
// occur earlier in the file, wrapper and object names included.
struct Bad {
    const char* what;
    // Owns its text instead of pointing at a literal, because the "too deep" row is joined
    // together at start-up from a call to Nested.
    std::string objects;  // the contents of "objects"
    const char* message;  // a fragment of the reason
    const char* at;       // where the fault is: the first place this text occurs,
    // Set by the "too deep" row. The file's outer object, the objects list, the object, its
    // components list, the component and its fields take 6 levels, so 58 more brackets reach level
    // 64, and the bracket at offset 58, the 59th, is the first one too deep.
    int past = 0;         // and this many characters on
};

// Nested(3) gives [[[]]]. The innermost array is empty but still counts as a level, so the text is
// exactly depth levels deep.
std::string Nested(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

// A fault in a member is expected at its value, not its name: for the unknown field that is 17,
// not "nope". A check on a component as a whole, such as a Joystick without a rect, is expected at
// the component's opening brace. Where the faulty reference is "A", the search text takes in the
// closing braces, since a bare "A" would match the object's own name first.
const Bad kBad[] = {
    {"bad JSON", R"({"name": "A",, "tag": "x"})", "expected a quoted member name", R"(, "tag")"},
    {"unknown class", R"({"name": "A", "components": [{"type": "Nope"}]})",
     "unknown component or behaviour class \"Nope\"", R"("Nope")"},
    {"unknown field",
     R"({"name": "A", "components": [{"type": "Recorder", "fields": {"nope": 17}}]})",
     "Recorder has no field \"nope\"", "17"},
    {"wrong type", R"({"name": "A", "components": [
      {"type": "Recorder", "fields": {"count": "three"}}]})",
     "field \"count\": expected a whole number, found a string", R"("three")"},
    {"whole number too big", R"({"name": "A", "components": [
      {"type": "Recorder", "fields": {"count": 3000000000}}]})",
     "field \"count\": number does not fit a 32-bit integer", "3000000000"},
    {"fraction for a whole number", R"({"name": "A", "components": [
      {"type": "Recorder", "fields": {"stops": [1, 2.5]}}]})",
     "field \"stops\": expected a whole number, found a fraction", "2.5"},
    {"missing object", R"({"name": "A", "components": [
      {"type": "Recorder", "fields": {"target": "Ghost"}}]})",
     "no object \"Ghost\" in the scene", R"("Ghost")"},
    {"ambiguous reference", R"({"name": "A", "components": [
      {"type": "Recorder", "fields": {"target": "Twin"}}]},
    {"name": "Twin"}, {"name": "Twin"})",
     "object reference \"Twin\" is ambiguous", R"("Twin")"},
    {"missing component", R"({"name": "A", "components": [
      {"type": "Recorder", "fields": {"speaker": "A"}}]})",
     "field \"speaker\": object \"A\" has no AudioSource", R"("A"}})"},
    {"unknown operation", R"({"name": "A", "components": [{"type": "Recorder"},
      {"type": "Button", "onClick": ["Recorder.Nope"]}]})",
     "Recorder has no operation \"Nope\"", R"("Recorder.Nope")"},
    {"wrong argument", R"({"name": "A", "components": [{"type": "Recorder"},
      {"type": "Button", "onClick": [{"call": "Recorder.Add", "args": ["two"]}]}]})",
     "argument 1 of Recorder.Add has the wrong type", R"("two")"},
    {"unknown key in a component", R"({"name": "A", "components": [
      {"type": "Light", "colour": [1, 1, 1]}]})",
     "unknown key \"colour\"", "[1, 1, 1]"},
    {"unknown key in a behaviour", R"({"name": "A", "components": [
      {"type": "Recorder", "feilds": {}}]})",
     "unknown key \"feilds\"", "{}"},
    {"unknown key in an object", R"({"name": "A", "postion": [0, 0, 0]})",
     "unknown key \"postion\"", "[0, 0, 0]"},
    {"not a number", R"({"name": "A", "position": [0, NaN, 0]})", "unexpected character 'N'",
     "NaN"},
    {"huge number", R"({"name": "A",
      "position": [0, 1e39, 0]})",
     "number 1e39 is out of range", "1e39"},
    {"huge value for the physics", R"({"name": "A", "components": [
      {"type": "RigidBody", "mass": 3e38}]})",
     "number 3e+38 is out of range (at most 1e9 either way)", "3e38"},
    {"too deep",
     R"({"name": "A", "components": [
      {"type": "Recorder", "fields": {"stops": )" +
         Nested(70) + "}}]}",
     "nesting deeper than 64 levels", "[[", 58},
    {"missing asset", R"({"name": "A", "components": [
      {"type": "AudioSource", "clip": "sounds/none.wav"}]})",
     "asset \"sounds/none.wav\" does not exist", R"("sounds/none.wav")"},
    {"asset outside the folder", R"({"name": "A", "components": [
      {"type": "AudioSource", "clip": "../s0.json"}]})",
     "must be a path inside the assets folder", R"("../s0.json")"},
    {"bad sound file", R"({"name": "A", "components": [
      {"type": "AudioSource", "clip": "sounds/bad.wav"}]})",
     "sound \"sounds/bad.wav\": not a WAV file", R"("sounds/bad.wav")"},
    {"camera rect off the screen", R"({"name": "A", "components": [
      {"type": "Camera", "rect": [0.7, 0, 0.5, 0.3]}]})",
     "camera rect must lie on the screen", "[0.7"},
    {"stick without a rect", R"({"name": "A", "components": [
      {"type": "Joystick"}]})",
     "a Joystick needs a \"rect\"", R"({"type": "Joystick")"},
    {"stick dead zone", R"({"name": "A", "rect": {}, "components": [
      {"type": "Joystick", "deadZone": 1}]})",
     "deadZone must be from 0", R"({"type": "Joystick")"},
    {"move stick that is not a stick", R"({"name": "A", "components": [
      {"type": "CharacterController", "moveStick": "A"}]})",
     "\"moveStick\": object \"A\" has no Joystick", R"("A"}]})"},
    {"walker thinner than tall", R"({"name": "A", "components": [
      {"type": "CharacterController", "radius": 1, "height": 1.5}]})",
     "2 radius <= height", R"({"type": "CharacterController")"},
    {"rig body", R"({"name": "A", "components": [
      {"type": "FollowRig", "follow": "A", "body": "orbit"}]})",
     "body must be framing or fixed", R"("orbit")"},
    {"rig without a target", R"({"name": "A", "components": [{"type": "FollowRig"}]})",
     "a FollowRig needs \"follow\"", R"({"type": "FollowRig")"},
    {"rig target missing", R"({"name": "A", "components": [
      {"type": "FollowRig", "follow": "/Bus"}]})",
     "no object \"/Bus\" in the scene", R"("/Bus")"},
};

using SceneErrors = EngineFixture;

// Each row overwrites the same file and is loaded on top of one running scene, so a failure that
// damaged that scene would show up in the rows after it or in the checks at the end.
TEST_F(SceneErrors, NameFileLineAndColumnAndKeepThePreviousScene) {
    // The "bad sound file" row needs a file that exists but is no WAV; without it the row would
    // fail as a missing asset.
    WriteAsset("sounds/bad.wav", "this is not a sound");
    Scene& previous =
        Open(R"({"objects": [{"name": "Old", "components": [{"type": "Recorder"}]}]})");
    // Runs Old's Start now, so that a restart caused by a failed load would show as a second Start
    // in the last check.
    Frames(1);
    for (const Bad& c : kBad) {
        SCOPED_TRACE(c.what);
        const std::string text = "{\n  \"objects\": [\n    " + c.objects + "\n  ]\n}\n";
        WriteAsset("scenes/bad.json", text);
        try {
            Engine::Get().LoadSceneFile("scenes/bad.json", 5);
            // Records the failure and goes on, where FAIL would leave the test and hide the rows
            // that follow.
            ADD_FAILURE() << "loaded";
            // A scene that did load has replaced the previous one, so the pointer check below
            // would only report the same failure twice.
            continue;
        } catch (const SceneError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            EXPECT_EQ(e.file, (assets / "scenes/bad.json").string());
            size_t pos = text.find(c.at);
            // Guards the arithmetic below against a row whose search text does not occur in the
            // file.
            ASSERT_NE(pos, std::string::npos);
            pos += c.past;
            const int line =
                1 + static_cast<int>(std::count(text.begin(), text.begin() + pos, '\n'));
            // The position is counted from the character after the last newline, starting at 1.
            // For the unknown class, "Nope" is 38 characters into the row, so its column is 4 + 38
            // + 1 = 43. On a first line rfind would return npos, and npos + 1 wraps to 0, which
            // still gives the right start.
            const int column = static_cast<int>(pos - (text.rfind('\n', pos) + 1)) + 1;
            EXPECT_EQ(e.line, line);
            EXPECT_EQ(e.column, column);
            EXPECT_EQ(e.Describe(), e.file + ":" + std::to_string(line) + ":" +
                                        std::to_string(column) + ": " + e.what());
        }
        // Compares addresses, so a reloaded copy of the old scene would not pass.
        EXPECT_EQ(Engine::Get().scene(), &previous);
    }
    // Still 0, although the failed loads were passed 5.
    ASSERT_EQ(Engine::Get().ActiveSceneIndex(), 0);
    EXPECT_EQ(Engine::Get().scene()->Find("Old"), &ObjectAt("Old"));
    Frames(1);
    // One Start and two frames' worth of calls: the old scene carried on and was not started
    // again. Fixed is absent from the first frame and comes before Update in the second.
    EXPECT_EQ(Events("Old"), (Strings{"Start", "Update", "Late", "Fixed", "Update", "Late"}));
}

TEST_F(SceneErrors, FailedLoadKeepsTheOldScenesTimedCalls) {
    Open(R"({"objects": [{"name": "Old", "components": [{"type": "Recorder"}]}]})");
    // The hook can be set after Open because Start runs in the first frame, not during the load.
    Recorder::onStart = [](Recorder& r) { r.Invoke("Ping", 0.05f); };
    Frames(1);
    WriteScene(1, R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})");
    EXPECT_THROW(Engine::Get().LoadSceneNow(1), SceneError);
    // The failed load must not clear the scheduler, since the call belongs to the scene that
    // stays.
    EXPECT_EQ(Engine::Get().scheduler().Pending(), 1u);
    // Four frames of 1/60 s are about 0.067 s, enough to pass the 0.05 s delay.
    Frames(4);
    EXPECT_EQ(Events("Old").back(), "Late");
    // The fault reaches the caller as an exception and must not be logged as well.
    EXPECT_EQ(ErrorsContaining("Nope"), 0);
    EXPECT_NE(std::find(Recorder::log.begin(), Recorder::log.end(), "Ping:Old"),
              Recorder::log.end());
}

// The file maps an edition name to an object, whose keys are build indices written as strings and
// whose values are scene files. The first three cases break one of these rules each; the last is
// cut-off JSON, which must also arrive as a SceneError that names the file.
TEST_F(SceneErrors, BadListOfEditions) {
    const std::pair<const char*, const char*> cases[] = {
        {"{\"test\": {\"zero\": \"a.json\"}}", "build index \"zero\" is not a number"},
        {"{\"test\": {\"0\": 7}}", "scene file must be a string"},
        {"{\"test\": [\"a.json\"]}", "edition \"test\" must be an object"},
        {"{\"test\": ", "unexpected end of file"},
    };
    for (auto& [text, message] : cases) {
        SCOPED_TRACE(text);
        WriteAsset("editions.json", text);
        try {
            // Setting the folder is what reads editions.json, so the fault has to surface from
            // this call.
            Engine::Get().SetAssetsDir(assets.string());
            ADD_FAILURE() << "read";
        } catch (const SceneError& e) {
            EXPECT_EQ(e.file, (assets / "editions.json").string());
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
}

TEST_F(SceneErrors, MissingOrUnreadableSceneFile) {
    Open(R"({"objects": []})");
    Scene* before = Engine::Get().scene();
    // The second path is the folder that holds scenes. On some systems a folder can be opened like
    // a file and fails only when read, so a check on opening alone would not catch it.
    for (const char* file : {"scenes/none.json", "scenes"}) {
        SCOPED_TRACE(file);
        EXPECT_THROW(Engine::Get().LoadSceneFile(file, 5), SceneError);
        EXPECT_EQ(Engine::Get().scene(), before);
    }
}

TEST(Json, KeepsLineAndColumn) {
    Json j = Json::Parse("{\n  \"a\": [1, 2]\n}");
    ASSERT_TRUE(j.IsObject());
    EXPECT_EQ(j.Get("a")->line, 2);
    EXPECT_EQ(j.Get("a")->column, 8);
    EXPECT_EQ(j.Get("a")->items[1].column, 12);
}

TEST(Json, NestingUpTo64LevelsIsAllowed) {
    struct Case {
        std::string text;
        bool ok;
    };
    // Brackets count as levels and a number inside them does not, so 64 brackets around a 1 still
    // pass. Arrays and objects share one count: the last case has 40 + 1 + 25 = 66 levels.
    const Case cases[] = {
        {Nested(64), true},
        {std::string(64, '[') + "1" + std::string(64, ']'), true},
        {Nested(65), false},
        {std::string(65, '[') + "1" + std::string(65, ']'), false},
        {std::string(40, '[') + "{\"a\": " + Nested(25) + "}" + std::string(40, ']'), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        if (c.ok) {
            EXPECT_NO_THROW(Json::Parse(c.text));
        } else {
            try {
                Json::Parse(c.text);
                ADD_FAILURE() << "parsed";
            } catch (const JsonError& e) {
                // Checks the reason too, so that a refusal for some other fault does not pass as
                // the depth limit.
                EXPECT_NE(std::string(e.what()).find("deeper than 64"), std::string::npos);
            }
        }
    }
}

TEST(Json, RefusesNumbersAFloatCannotHold) {
    // A float ends near 3.4e38. 1e39 and -4e38 would fit a double, so the parser has to check the
    // float range itself, while 1e400 overflows a double as well.
    for (const char* text : {"1e39", "-4e38", "1e400", "[0, 1e39]"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(Json::Parse(text), JsonError);
    }
    EXPECT_FLOAT_EQ(static_cast<float>(Json::Parse("3e38").number), 3e38f);
    // The flag follows the spelling, not the value: 1e2 is a whole number, but its exponent makes
    // it non-integral.
    EXPECT_FALSE(Json::Parse("1e2").integral);
    EXPECT_TRUE(Json::Parse("-12").integral);
}

TEST(Json, RefusesMalformedText) {
    // Besides broken syntax, the list holds a repeated member name, an unpaired surrogate, text
    // after the value and a raw newline inside a string.
    for (const char* text : {"", "{", "[1,]", "{\"a\" 1}", "{\"a\": 1, \"a\": 2}", "01", "1.",
                             "\"\\x\"", "\"\\ud800\"", "tru", "[1] 2", "\"a\nb\""}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(Json::Parse(text), JsonError);
    }
}

}  // namespace
}  // namespace enginetest
