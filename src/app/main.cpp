// Intercity: the program. Opens the window (or runs headless), loads the main menu and runs
// the frame loop; or runs a play script headless and reports its checks.
#include <CLI/CLI.hpp>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <thread>

#include "app/Autopilot.h"
#include "app/DataDir.h"
#include "app/GameClasses.h"
#include "app/PlayScript.h"
#include "game/RouteNetwork.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/physics/PhysicsScene.h"
#include "platform/services/Gallery.h"
#include "platform/services/Platform.h"
#include "platform/store/Store.h"

#ifndef INTERCITY_ASSETS
#define INTERCITY_ASSETS "assets"
#endif

namespace {

// sig_atomic_t is the integer type the language lets a signal handler write; volatile makes each
// read a fresh one. RunHeadless tests it before every frame, so a signal lets the frame in
// progress end and main still does its teardown.
volatile std::sig_atomic_t gStop = 0;
void OnSignal(int) {
    gStop = 1;
}

// The defaults stand for options not given. An empty script or autoplay means that mode was not
// asked for, while main replaces an empty dataDir or pictures with the default folder. Scene 0
// means none was asked for.
struct Options {
    bool headless = false;
    std::string script;
    std::string edition = "intercity";
    std::string dataDir;
    std::string pictures;
    std::string assets = INTERCITY_ASSETS;
    double seconds = 0;
    std::vector<std::string> autoplay;  // FROM TO
    std::string vehicle = "bus";
    int scene = 0;
};

int RunScript(const Options& o) {
    std::ifstream in(o.script);
    if (!in) {
        std::cout << "error: " << o.script << ":0: cannot read the play script" << std::endl;
        return 2;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    std::vector<app::ScriptLine> lines;
    try {
        lines = app::ParseScript(ss.str(), o.script);
    } catch (const app::ScriptError& e) {
        std::cout << "error: " << e.file << ":" << e.line << ": " << e.why << std::endl;
        return 2;
    }
    app::PlayScriptRunner runner(std::cout, o.script);
    return runner.Run(lines);
}

// Headless without a script: the game runs on its own in real time until stopped.
int RunHeadless(const Options& o) {
    engine::Engine& e = engine::Engine::Get();
    e.LoadSceneNow(o.scene);
    // Deadlines are added up from the start time, not measured from the end of each frame, so
    // sleep errors do not accumulate. A 5 ms frame sleeps for about 11.7 ms; after a 40 ms frame
    // the next deadlines have already passed, and frames run without sleeping until they catch up.
    auto next = std::chrono::steady_clock::now();
    const auto frame = std::chrono::microseconds(16667);
    while (!gStop && !engine::Application::QuitRequested()) {
        e.Frame(engine::Engine::kHeadlessFrame);
        // Tested after the frame, so at least one frame runs whatever the limit. Zero or a
        // negative value means no limit.
        if (o.seconds > 0 && e.unscaledTime() >= o.seconds) break;
        next += frame;
        std::this_thread::sleep_until(next);
    }
    return 0;
}

}  // namespace

// desktop/DesktopMain.cpp, when built. `beforeFrame` runs before every frame; false ends the game.
int RunDesktop(const std::string& picturesDir, std::function<bool()> beforeFrame);

namespace {

// In the window: the menu comes first, then the scene asked for.
std::function<bool()> StartAt(int scene) {
    // The result is an empty std::function, which must be tested before use: calling it throws
    // std::bad_function_call.
    if (!scene) return {};
    // The lambda is mutable because asked changes between calls: the scene is requested on the
    // first call only. It returns true each time, so it never ends the game itself.
    return [scene, asked = false]() mutable {
        if (!asked) engine::Engine::Get().LoadScene(scene);
        asked = true;
        return true;
    };
}

// The lambda refers to the pilot on this stack frame, so it must not be called after RunDesktop
// returns. An unfinished trip never counts as success: a window closed with code 0 gives 1, and
// any other code is passed on.
int RunAutoplayInWindow(const Options& o, const app::AutoplayTrip& trip) {
    app::Autopilot pilot(trip, std::cout);
    pilot.SetLinger(6);
    int code = RunDesktop(o.pictures, [&pilot] { return pilot.BeforeFrame(); });
    if (!pilot.finished()) {
        std::cout << "failed " << game::RouteNetwork::TownName(trip.from) << " -> "
                  << game::RouteNetwork::TownName(trip.to) << ": the window was closed"
                  << std::endl;
        return code ? code : 1;
    }
    return pilot.exitCode();
}

}  // namespace

// Returns 0 on success, 2 for a trip or script that cannot be read, 1 for a failed check or an
// error caught while running, and CLI11's own code for a bad command line.
int main(int argc, char** argv) {
    Options o;
    CLI::App cli{"Intercity: drive buses, trucks and vans between the towns of the island."};
    cli.add_flag("--headless", o.headless, "run without a window (fixed 1/60 s frames)");
    cli.add_option("--script", o.script, "run a play script headless and report its checks")
        ->check(CLI::ExistingFile);
    cli.add_option("--edition", o.edition, "scene list to play: intercity, classic or tours");
    cli.add_option("--data-dir", o.dataDir,
                   "folder of the store and the log (default: the XDG data folder)");
    cli.add_option("--pictures", o.pictures,
                   "pictures folder for the gallery and the screenshot album");
    cli.add_option("--assets", o.assets, "read scenes and assets from this folder");
    cli.add_option("--seconds", o.seconds, "headless: stop after this many seconds");
    cli.add_option("--autoplay", o.autoplay,
                   "play the trip FROM TO by itself and report the fare (town names as on the map)")
        ->expected(2);
    cli.add_option("--vehicle", o.vehicle, "with --autoplay: bus, truck, tuk, bus2 or van");
    cli.add_option("--scene", o.scene, "start at this scene of the edition instead of the menu")
        ->check(CLI::NonNegativeNumber);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // A request for help also arrives here as a ParseError; exit prints the right text and
        // picks the code for it.
        return cli.exit(e);
    }
    // The trip is checked before any folder, log or store is opened, so this early return has
    // nothing to close. The expected(2) rule above guarantees that both elements exist.
    app::AutoplayTrip trip;
    if (!o.autoplay.empty()) {
        std::string why;
        if (!app::ParseAutoplay(o.autoplay[0], o.autoplay[1], o.vehicle, trip, why)) {
            std::cout << "error: --autoplay: " << why << std::endl;
            return 2;
        }
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    std::cout.setf(std::ios::unitbuf);  // line by line, for whoever reads us

    if (o.dataDir.empty()) o.dataDir = app::DefaultDataDir();
    if (o.pictures.empty()) o.pictures = app::DefaultPicturesDir();
    engine::Gallery::SetPicturesDir(o.pictures);
    std::error_code ec;
    // With the error_code overload a failure does not throw; it shows when the log and the store
    // are opened in that folder.
    std::filesystem::create_directories(o.dataDir, ec);
    const bool logFile = engine::Log::OpenFile(o.dataDir + "/intercity.log");
    // The script's lines, or the autopilot's, are the output.
    if (!o.script.empty() || (!o.autoplay.empty() && o.headless)) engine::Log::SetEcho(false);
    // A folder that cannot be written is one fault: the store's line names it.
    if (engine::TheStore().Open(o.dataDir + "/store.db") && !logFile)
        engine::Log::Error("cannot write the log file in " + o.dataDir);

    app::RegisterGameClasses();
    engine::Engine& e = engine::Engine::Get();
    // The engine is given a pointer to this local object, so it has to be detached again before
    // main returns.
    engine::PhysicsScene physics;
    e.SetPhysics(&physics);
    int code = 0;
    try {
        // The edition is set before the scene check because HasScene is asked about that edition's
        // scenes. An unknown scene throws into the handler below and so still passes through the
        // teardown.
        e.SetAssetsDir(o.assets);
        e.SetEdition(o.edition);
        if (o.scene && !e.HasScene(o.scene))
            throw std::runtime_error("--scene: the " + o.edition + " edition has no scene " +
                                     std::to_string(o.scene));
        // The first match wins: a script runs even when --autoplay is also given, and --headless
        // only matters without a script.
        if (!o.script.empty())
            code = RunScript(o);
        else if (!o.autoplay.empty() && o.headless)
            code = app::RunAutoplay(trip, std::cout);
        else if (!o.autoplay.empty())
            code = RunAutoplayInWindow(o, trip);
        else if (o.headless)
            code = RunHeadless(o);
        else
            code = RunDesktop(o.pictures, StartAt(o.scene));
    } catch (const engine::SceneError& err) {
        // Written to both places, since the log's echo may have been switched off above.
        std::cout << "error: " << err.Describe() << std::endl;
        engine::Log::Error(err.Describe());
        code = 1;
    } catch (const std::runtime_error& err) {
        std::cout << "error: " << err.what() << std::endl;
        code = 1;
    }
    // Reached after success and caught errors alike. The scene is unloaded while physics is still
    // attached, the pointer is cleared before the physics object is destroyed, and the log closes
    // last so the earlier steps can still write to it.
    e.UnloadScene();
    e.SetPhysics(nullptr);
    engine::TheStore().Close();
    engine::Log::CloseFile();
    return code;
}
