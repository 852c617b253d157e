// Fuzz target: play scripts. Any text is split into lines or refused with a ScriptError, and
// the lines run against the game without a crash: each ends in a check's answer or a clear
// "error: FILE:LINE: why".
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "app/GameClasses.h"
#include "app/PlayScript.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Shared.h"
#include "platform/physics/PhysicsScene.h"

using namespace engine;

namespace {

// At most a few frames a line and one scene load an input, so that the fuzzer tries many.
bool Quick(const app::ScriptLine& l, int& loads) {
    if (l.words.empty()) return true;
    const std::string& c = l.words[0];
    if (c == "load") return ++loads <= 1;
    if ((c == "frames" || c == "wait") && l.words.size() > 1) {
        const double n = std::strtod(l.words[1].c_str(), nullptr);
        return !(n > (c == "frames" ? 10.0 : 0.2));
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static PhysicsScene physics;
    static const bool ready = [] {
        Log::SetEcho(false);
        app::RegisterGameClasses();
        Engine::Get().SetAssetsDir(INTERCITY_ASSETS);
        Engine::Get().SetPhysics(&physics);
        return true;
    }();
    (void)ready;
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<app::ScriptLine> lines;
    try {
        lines = app::ParseScript(text, "fuzz.play");
    } catch (const app::ScriptError& e) {
        if (e.why.empty() || e.line < 1) {
            std::fprintf(stderr, "play script fuzz: a refusal without a line or a reason\n");
            std::abort();
        }
        return 0;
    }
    std::vector<app::ScriptLine> quick;
    int loads = 0;
    for (auto& l : lines)
        if (Quick(l, loads)) quick.push_back(l);

    SharedState::ResetAll();
    Engine::Get().Reset();
    Engine::Get().SetEdition("intercity");
    std::ostringstream out;
    int code = 0;
    try {
        app::PlayScriptRunner runner(out, "fuzz.play");
        code = runner.Run(quick);
    } catch (const SceneError&) {
        code = 1;  // a scene the script asked for that cannot be loaded; reported by the program
    }
    if (code < 0 || code > 2) std::abort();
    Engine::Get().UnloadScene();
    return 0;
}
