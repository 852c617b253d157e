// An hour of game time in a region scene with the bus, headless in fixed 1/60 s frames, with
// everything that keeps itself going at once: the day cycle, the bus's lamp loops with its LED
// and party lights, the indicators (left, right and hazard in turn), head and cabin lights, the
// wipers and the running engine. Prints, at the start, every ten minutes of game time and at the
// end, the timed calls waiting, the resident memory and its peak, and the wall time; what stays
// flat over the hour is read from the figures.
//
//   soak_bench [--minutes M] [--scene N] [--every S] [--reload S]
//
// --reload loads the scene again every S seconds of game time, as driving on into the next
// region does; the cabin state and the step of the day carry over.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "app/GameClasses.h"
#include "driving/Keys.h"
#include "frontend/HomeScript.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/physics/PhysicsScene.h"
#include "routes/CarSelect.h"

#ifndef INTERCITY_ASSETS
#define INTERCITY_ASSETS "assets"
#endif

namespace {

// A "Name:   1234 kB" line of /proc/self/status, in kB; -1 where there is none.
long StatusKb(const char* name) {
    std::ifstream in("/proc/self/status");
    std::string line;
    size_t n = std::strlen(name);
    while (std::getline(in, line))
        if (line.compare(0, n, name) == 0 && line.size() > n && line[n] == ':')
            return std::atol(line.c_str() + n + 1);
    return -1;
}

struct Options {
    double minutes = 60, every = 600, reload = 0;
    int scene = 2;
};

int Soak(engine::Engine& e, const Options& o) {
    const double minutes = o.minutes, every = o.every, reload = o.reload;
    const int scene = o.scene;
    // The bus from the town's stand, on the departure that runs the day cycle.
    game::CarSelect::CarMode = 1;
    game::CarSelect::CarType = 1;
    game::HomeScript::DepartureType = 2;
    auto wallStart = std::chrono::steady_clock::now();
    e.LoadSceneNow(scene);
    e.Frame(engine::Engine::kHeadlessFrame);  // every behaviour starts
    auto* keys = engine::FindObjectOfType<game::Keys>();
    if (!keys) {
        std::fprintf(stderr, "scene %d has no bus panel (Keys)\n", scene);
        return 1;
    }
    keys->EngStart();
    keys->LedBtn();
    keys->WiperBtn();
    keys->HeadLightBtn();
    keys->InLightBtn();
    keys->LeftBlinkerBtn();

    std::printf("%8s %8s %10s %10s %9s\n", "game s", "pending", "VmRSS kB", "VmHWM kB", "wall s");
    double start = e.time(), end = start + minutes * 60, reported = -1;
    auto report = [&] {
        reported = e.time();
        double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        std::printf("%8.0f %8zu %10ld %10ld %9.1f\n", e.time() - start, e.scheduler().Pending(),
                    StatusKb("VmRSS"), StatusKb("VmHWM"), wall);
        std::fflush(stdout);
    };
    report();
    // The indicators change every two minutes: left, right, hazard, left again, ...
    void (game::Keys::*const turns[])() = {&game::Keys::RightBlinkerBtn, &game::Keys::DualSignalBtn,
                                           &game::Keys::LeftBlinkerBtn};
    constexpr double kTurnEvery = 120;
    double nextReport = start + every, nextTurn = start + kTurnEvery;
    double nextReload = reload > 0 ? start + reload : end + 1;
    int turn = 0;
    while (e.time() < end - 1e-9) {
        e.Frame(engine::Engine::kHeadlessFrame);
        if (e.time() >= nextTurn) {
            if (auto* k = engine::FindObjectOfType<game::Keys>()) (k->*turns[turn++ % 3])();
            nextTurn += kTurnEvery;
        }
        if (e.time() >= nextReport - 1e-9) {
            report();
            nextReport += every;
        }
        // After the report, so that a figure is never read between a load and its start.
        if (e.time() >= nextReload) {
            e.LoadSceneNow(scene);
            nextReload += reload;
        }
    }
    if (e.time() > reported) report();  // the end, when it is not a ten-minute mark
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    bool ok = argc % 2 == 1;
    for (int a = 1; ok && a + 1 < argc; a += 2) {
        if (!std::strcmp(argv[a], "--minutes"))
            o.minutes = std::atof(argv[a + 1]);
        else if (!std::strcmp(argv[a], "--scene"))
            o.scene = std::atoi(argv[a + 1]);
        else if (!std::strcmp(argv[a], "--every"))
            o.every = std::atof(argv[a + 1]);
        else if (!std::strcmp(argv[a], "--reload"))
            o.reload = std::atof(argv[a + 1]);
        else
            ok = false;
    }
    if (!ok || !(o.minutes > 0) || !(o.every > 0) || !(o.reload >= 0) || o.scene < 2 ||
        o.scene > 15) {
        std::fprintf(stderr,
                     "usage: soak_bench [--minutes M] [--scene 2..15] [--every S] [--reload S]\n"
                     "  M > 0 minutes of game time; a report every S > 0 seconds; the scene\n"
                     "  loaded again every S seconds (0: never)\n");
        return 2;
    }
    engine::Log::SetEcho(false);
    app::RegisterGameClasses();
    engine::Engine& e = engine::Engine::Get();
    engine::PhysicsScene physics;
    e.SetPhysics(&physics);
    int code;
    try {
        e.SetAssetsDir(INTERCITY_ASSETS);
        e.SetEdition("intercity");
        code = Soak(e, o);
    } catch (const engine::SceneError& err) {
        std::fprintf(stderr, "error: %s\n", err.Describe().c_str());
        code = 1;
    }
    e.UnloadScene();
    e.SetPhysics(nullptr);
    return code;
}
