/*
 * Gives each test a fresh engine and a temporary assets folder, then takes both down again. SetUp
 * writes the edition table, starts collecting log lines and resets the engine singleton. A test
 * then writes a scene and loads it through Open, advances time with Frames, and reads back what
 * happened through Events, which filters the static Recorder::log. The log and the two hooks are
 * shared by all Recorder instances, so they are cleared between tests.
 */
#include "EngineFixture.h"

#include <cstdlib>
#include <fstream>

#include "platform/engine/Log.h"

namespace enginetest {

using namespace engine;

void Recorder::Describe(ClassInfo<Recorder>& c) {
    c.Field("target", &Recorder::target)
        .Field("other", &Recorder::other)
        .Field("speaker", &Recorder::speaker)
        .Field("count", &Recorder::count)
        .Field("speed", &Recorder::speed)
        .Field("armed", &Recorder::armed)
        .Field("label", &Recorder::label)
        .Field("offset", &Recorder::offset)
        .Field("stops", &Recorder::stops)
        .Field("weights", &Recorder::weights)
        .Op("Ping", &Recorder::Ping)
        .Op("Pong", &Recorder::Pong)
        .Op("Tick", &Recorder::Tick)
        .Op("Tock", &Recorder::Tock)
        .Op("Chain", &Recorder::Chain)
        .Op("Add", &Recorder::Add)
        .Op("Say", &Recorder::Say);
}

// Matches on the ":object" ending, so "Enter(Bus):Gate" comes back as "Enter(Bus)" for Gate and is
// not counted for Bus. Entries with no such ending, such as "Step" and "Draw", are skipped.
Strings Events(const std::string& object) {
    Strings out;
    const std::string suffix = ":" + object;
    for (auto& e : Recorder::log)
        if (e.size() > suffix.size() &&
            e.compare(e.size() - suffix.size(), suffix.size(), suffix) == 0)
            out.push_back(e.substr(0, e.size() - suffix.size()));
    return out;
}

void EngineFixture::SetUp() {
    // Registered once: live scenes point at the class entry.
    static const bool registered = [] {
        Registry::Register<Recorder>("Recorder");
        return true;
    }();
    (void)registered;

    // mkdtemp replaces the XXXXXX in place, so it needs a writable buffer, and tmpl holds the real
    // folder name afterwards.
    std::string tmpl = (std::filesystem::temp_directory_path() / "engine_tests_XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    assets = tmpl;
    WriteAsset("editions.json", R"({
  "test": {"0": "scenes/s0.json", "1": "scenes/s1.json", "2": "scenes/s2.json",
           "3": "scenes/s3.json"},
  "other": {"0": "scenes/s0.json"}
})");

    Log::SetEcho(false);
    // The callback holds this, so TearDown has to remove it before the fixture is destroyed. Any
    // level other than Error lands in infos.
    listener_ = Log::AddListener([this](LogLevel level, const std::string& line) {
        (level == LogLevel::Error ? errors : infos).push_back(line);
    });

    Engine& e = Engine::Get();
    e.Reset();
    e.SetAssetsDir(assets.string());
    e.SetEdition("test");
    SharedState::ResetAll();
    Recorder::log.clear();
    Recorder::onStart = nullptr;
    Recorder::onUpdate = nullptr;
}

void EngineFixture::TearDown() {
    Engine& e = Engine::Get();
    // The test's own physics and presenter are gone by now.
    e.SetPhysics(nullptr);
    e.SetPresenter(nullptr);
    e.Reset();
    Recorder::onStart = nullptr;
    Recorder::onUpdate = nullptr;
    Log::RemoveListener(listener_);
    Log::SetEcho(true);
    // With an error_code, a failed delete is ignored instead of throwing out of the teardown.
    std::error_code ec;
    std::filesystem::remove_all(assets, ec);
}

void EngineFixture::WriteAsset(const std::string& name, const std::string& text) const {
    std::filesystem::path p = assets / name;
    std::filesystem::create_directories(p.parent_path());
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // scene load reads it.
    std::ofstream(p, std::ios::binary) << text;
}

void EngineFixture::WriteScene(int index, const std::string& text) const {
    WriteAsset("scenes/s" + std::to_string(index) + ".json", text);
}

Scene& EngineFixture::Open(const std::string& text) {
    WriteScene(0, text);
    Engine::Get().LoadSceneNow(0);
    return *Engine::Get().scene();
}

void EngineFixture::Frames(int n) {
    for (int i = 0; i < n; ++i) Engine::Get().Frame(1.0f / 60);
}

Recorder& EngineFixture::RecorderAt(const std::string& path) {
    Recorder* r = ObjectAt(path).GetComponent<Recorder>();
    if (!r) throw std::runtime_error("no Recorder on " + path);
    return *r;
}

GameObject& EngineFixture::ObjectAt(const std::string& path) {
    // With no scene loaded the lookup counts as not found and throws. The return type is a
    // reference, so there is no null to hand back.
    GameObject* o = Engine::Get().scene() ? Engine::Get().scene()->Find(path) : nullptr;
    if (!o) throw std::runtime_error("no object " + path);
    return *o;
}

int EngineFixture::ErrorsContaining(const std::string& fragment) const {
    int n = 0;
    // Counts lines, not occurrences: a line holding the fragment twice adds one.
    for (auto& e : errors) n += e.find(fragment) != std::string::npos;
    return n;
}

bool EngineFixture::InfoContaining(const std::string& fragment) const {
    for (auto& i : infos)
        if (i.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace enginetest
