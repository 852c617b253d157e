// Intercity: the program. Opens the window (or runs headless), loads the main menu and runs
// the frame loop; or runs a play script headless and reports its checks.
#include <CLI/CLI.hpp>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include "app/DataDir.h"
#include "app/GameClasses.h"
#include "app/PlayScript.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/physics/PhysicsScene.h"
#include "platform/services/Platform.h"
#include "platform/store/Store.h"

#ifndef INTERCITY_ASSETS
#define INTERCITY_ASSETS "assets"
#endif

namespace {

volatile std::sig_atomic_t gStop = 0;
void OnSignal(int) {
    gStop = 1;
}

struct Options {
    bool headless = false;
    std::string script;
    std::string edition = "intercity";
    std::string dataDir;
    std::string pictures;
    std::string assets = INTERCITY_ASSETS;
    double seconds = 0;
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
    e.LoadSceneNow(0);
    auto next = std::chrono::steady_clock::now();
    const auto frame = std::chrono::microseconds(16667);
    while (!gStop && !engine::Application::QuitRequested()) {
        e.Frame(engine::Engine::kHeadlessFrame);
        if (o.seconds > 0 && e.unscaledTime() >= o.seconds) break;
        next += frame;
        std::this_thread::sleep_until(next);
    }
    return 0;
}

}  // namespace

int RunDesktop(const std::string& picturesDir);  // desktop/DesktopMain.cpp, when built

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
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e);
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    std::cout.setf(std::ios::unitbuf);  // line by line, for whoever reads us

    if (o.dataDir.empty()) o.dataDir = app::DefaultDataDir();
    if (o.pictures.empty()) o.pictures = app::DefaultPicturesDir();
    std::error_code ec;
    std::filesystem::create_directories(o.dataDir, ec);
    if (!engine::Log::OpenFile(o.dataDir + "/intercity.log"))
        engine::Log::Error("cannot write the log file in " + o.dataDir);
    if (!o.script.empty()) engine::Log::SetEcho(false);  // the script's lines are the output
    engine::TheStore().Open(o.dataDir + "/store.db");

    app::RegisterGameClasses();
    engine::Engine& e = engine::Engine::Get();
    engine::PhysicsScene physics;
    e.SetPhysics(&physics);
    int code = 0;
    try {
        e.SetAssetsDir(o.assets);
        e.SetEdition(o.edition);
        if (!o.script.empty())
            code = RunScript(o);
        else if (o.headless)
            code = RunHeadless(o);
        else
            code = RunDesktop(o.pictures);
    } catch (const engine::SceneError& err) {
        std::cout << "error: " << err.Describe() << std::endl;
        engine::Log::Error(err.Describe());
        code = 1;
    } catch (const std::runtime_error& err) {
        std::cout << "error: " << err.what() << std::endl;
        code = 1;
    }
    e.UnloadScene();
    e.SetPhysics(nullptr);
    engine::TheStore().Close();
    engine::Log::CloseFile();
    return code;
}
