// The headless figures, each beside its goal and, where there is one, beside a reference
// measured in the same run: simulation speed of a region scene against a bare Bullet raycast
// vehicle, the timed-call queue with 100,000 calls pending, store writes against a bare SQLite
// upsert and store reads, and scene loading. Prints figures, passes nothing.
//
//   headless_bench [--seconds S] [--dir DIR] [--scene N] [--only sim|timed|store|load]
//
// --seconds: game time of the driving run (default 120); --dir: folder for the store files
// (default the current one: on the disk the game's data folder would be on, not a RAM disk).
#include <btBulletDynamicsCommon.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/GameClasses.h"
#include "driving/Keys.h"
#include "frontend/HomeScript.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Registry.h"
#include "platform/input/Input.h"
#include "platform/physics/Body.h"
#include "platform/physics/PhysicsScene.h"
#include "platform/store/Store.h"
#include "routes/CarSelect.h"

#ifndef INTERCITY_ASSETS
#define INTERCITY_ASSETS "assets"
#endif

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

double Since(Clock::time_point t) {
    return std::chrono::duration<double>(Clock::now() - t).count();
}

// Seconds of this thread's processor time: speeds are per core, whatever else the machine runs.
double CpuNow() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// ---- simulation speed ----

// Game seconds per second of processor time of the region scene with the bus driving off from its stand and
// every loop it has running: lamp rows in LED mode, indicators, head and cabin lights, wipers,
// the engine and the day cycle.
double RegionSceneSpeed(int scene, double seconds) {
    engine::Engine& e = engine::Engine::Get();
    game::CarSelect::CarMode = 1;
    game::CarSelect::CarType = 1;
    game::HomeScript::DepartureType = 2;
    e.LoadSceneNow(scene);
    e.Frame(engine::Engine::kHeadlessFrame);
    auto* keys = engine::FindObjectOfType<game::Keys>();
    if (!keys) {
        std::printf("scene %d has no bus panel\n", scene);
        return 0;
    }
    keys->EngStart();
    keys->LedBtn();
    keys->WiperBtn();
    keys->HeadLightBtn();
    keys->InLightBtn();
    keys->LeftBlinkerBtn();
    // Boarding holds the bus for its first 20 s; then it drives.
    while (e.time() < 21) e.Frame(engine::Engine::kHeadlessFrame);
    // Full throttle on a half turn of the wheel: the bus circles on the square in front of its
    // stand instead of stopping against the first wall.
    keys->AccOn();
    engine::Input::SetAxis("Horizontal", 0.5f);
    engine::GameObject* bus = e.scene()->Find("Bus");
    auto* body = bus ? bus->GetComponent<engine::RigidBody>() : nullptr;
    engine::Vec3 at = bus ? bus->position() : engine::Vec3{};
    double driven = 0;
    const double start = e.time();
    const long long steps = e.physicsSteps();
    const double cpu = CpuNow();
    while (e.time() < start + seconds) {
        e.Frame(engine::Engine::kHeadlessFrame);
        if (bus) {
            driven += (bus->position() - at).Length();
            at = bus->position();
        }
    }
    const double speed = (e.time() - start) / (CpuNow() - cpu);
    std::printf(
        "  %lld physics steps of 0.02 s in %.0f s of game time; the bus drove %.0f m and "
        "ends at %.0f km/h\n",
        e.physicsSteps() - steps, e.time() - start, driven, body ? body->SpeedKmh() : 0.0f);
    engine::Input::SetAxis("Horizontal", 0);
    e.UnloadScene();
    return speed;
}

// The same for a bare Bullet world: a plane and a raycast vehicle under engine force, stepped
// at the game's fixed 0.02 s.
double BareVehicleSpeed(double seconds) {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher(&config);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &config);
    world.setGravity({0, -9.81f, 0});

    btStaticPlaneShape planeShape({0, 1, 0}, 0);
    btRigidBody plane(0, nullptr, &planeShape);
    world.addRigidBody(&plane);

    btBoxShape chassisShape({1.2f, 0.8f, 5.5f});
    const btScalar mass = 9000;
    btVector3 inertia;
    chassisShape.calculateLocalInertia(mass, inertia);
    btDefaultMotionState motion(btTransform(btQuaternion::getIdentity(), {0, 2, 0}));
    btRigidBody chassis(mass, &motion, &chassisShape, inertia);
    chassis.setActivationState(DISABLE_DEACTIVATION);
    world.addRigidBody(&chassis);

    btRaycastVehicle::btVehicleTuning tuning;
    btDefaultVehicleRaycaster raycaster(&world);
    btRaycastVehicle vehicle(tuning, &chassis, &raycaster);
    vehicle.setCoordinateSystem(0, 1, 2);
    world.addAction(&vehicle);
    for (int i = 0; i < 4; ++i) {
        const btVector3 at((i % 2) ? 1.0f : -1.0f, -0.5f, i < 2 ? 3.5f : -3.5f);
        btWheelInfo& w = vehicle.addWheel(at, {0, -1, 0}, {-1, 0, 0}, 0.4f, 0.5f, tuning, i < 2);
        w.m_suspensionStiffness = 30;
        w.m_wheelsDampingRelaxation = 2.3f;
        w.m_wheelsDampingCompression = 4.4f;
        w.m_frictionSlip = 1.5f;
    }
    const int steps = static_cast<int>(seconds / 0.02);
    const double cpu = CpuNow();
    for (int s = 0; s < steps; ++s) {
        for (int i = 2; i < 4; ++i) vehicle.applyEngineForce(6000, i);
        vehicle.setSteeringValue(0.1f, 0);
        vehicle.setSteeringValue(0.1f, 1);
        world.stepSimulation(0.02f, 0);
    }
    const double speed = steps * 0.02 / (CpuNow() - cpu);
    world.removeAction(&vehicle);
    world.removeRigidBody(&chassis);
    world.removeRigidBody(&plane);
    return speed;
}

// ---- timed calls ----

struct Ticker : engine::Behaviour {
    static inline long ticks = 0;
    void Tick() { ++ticks; }
    static void Describe(engine::ClassInfo<Ticker>& c) { c.Op("Tick", &Ticker::Tick); }
};

// Schedules `pending` calls by name through the engine, spread over ten game seconds, then
// runs frames until all have fired. Returns nanoseconds a call for the scheduling and for the
// running (the frames' own cost included).
std::pair<double, double> TimedCalls(int pending, const fs::path& dir) {
    engine::Engine& e = engine::Engine::Get();
    const fs::path scene = dir / "timed_calls.json";
    std::ofstream(scene)
        << R"({"objects": [{"name": "Clock", "components": [{"type": "BenchTicker"}]}]})";
    e.LoadSceneFile(fs::absolute(scene).string(), 99);
    fs::remove(scene);
    e.Frame(engine::Engine::kHeadlessFrame);
    auto* ticker = engine::FindObjectOfType<Ticker>();
    Ticker::ticks = 0;
    double t = CpuNow();
    for (int i = 0; i < pending; ++i) ticker->Invoke("Tick", 10.0f * (i % 9973) / 9973.0f);
    const double schedule = (CpuNow() - t) * 1e9 / pending;
    const size_t queued = e.scheduler().Pending();
    t = CpuNow();
    while (Ticker::ticks < pending) e.Frame(engine::Engine::kHeadlessFrame);
    const double run = (CpuNow() - t) * 1e9 / pending;
    std::printf("  %zu calls pending at once, %ld fired\n", queued, Ticker::ticks);
    e.UnloadScene();
    return {schedule, run};
}

// ---- store ----

volatile long gSink;  // keeps the timed reads from being optimised away

// Median microseconds of a committed write through the store, of a bare SQLite upsert with the
// same journal and sync settings, and nanoseconds a read.
struct StoreFigures {
    double storeUs = 0, bareUs = 0, readNs = 0;
};

StoreFigures StoreSpeed(const fs::path& dir, int writes) {
    StoreFigures f;
    const std::string storePath = (dir / "bench-store.db").string();
    const std::string barePath = (dir / "bench-bare.db").string();
    for (const auto& p : {storePath, barePath})
        for (const char* s : {"", "-wal", "-shm"}) fs::remove(p + s);
    {
        engine::Store store;
        store.Open(storePath);
        std::vector<double> us;
        for (int i = 0; i < writes; ++i) {
            const auto t = Clock::now();
            store.SetInt("Score" + std::to_string(i % 20), i);
            us.push_back(Since(t) * 1e6);
        }
        f.storeUs = Median(us);
        const int reads = 10000000;
        const std::string keys[2] = {"Score3", "Score17"};
        long sum = 0;
        const double t = CpuNow();
        for (int i = 0; i < reads; ++i) sum += store.GetInt(keys[i & 1]);
        f.readNs = (CpuNow() - t) * 1e9 / reads;
        gSink = sum;
    }
    sqlite3* db = nullptr;
    sqlite3_open(barePath.c_str(), &db);
    sqlite3_exec(db,
                 "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
                 "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* upsert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO kv (key, type, value) VALUES (?1, 1, ?2) "
                       "ON CONFLICT (key) DO UPDATE SET value = excluded.value",
                       -1, &upsert, nullptr);
    std::vector<double> us;
    for (int i = 0; i < writes; ++i) {
        const std::string key = "Score" + std::to_string(i % 20);
        const auto t = Clock::now();
        sqlite3_bind_text(upsert, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(upsert, 2, i);
        sqlite3_step(upsert);
        sqlite3_reset(upsert);
        us.push_back(Since(t) * 1e6);
    }
    f.bareUs = Median(us);
    sqlite3_finalize(upsert);
    sqlite3_close(db);
    for (const auto& p : {storePath, barePath})
        for (const char* s : {"", "-wal", "-shm"}) fs::remove(p + s);
    return f;
}

// ---- scene loading ----

// Milliseconds of processor time to load each region scene of the edition (the median of three
// loads each).
std::vector<std::pair<int, double>> SceneLoads() {
    engine::Engine& e = engine::Engine::Get();
    std::vector<std::pair<int, double>> out;
    for (int scene = 2; scene <= 15; ++scene) {
        if (!e.HasScene(scene)) continue;
        std::vector<double> ms;
        for (int round = 0; round < 3; ++round) {
            const double t = CpuNow();
            e.LoadSceneNow(scene);
            ms.push_back((CpuNow() - t) * 1e3);
            e.UnloadScene();
        }
        out.emplace_back(scene, Median(ms));
    }
    return out;
}

long PeakKb() {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    double seconds = 120;
    int scene = 2;
    fs::path dir = fs::current_path();
    std::string only;
    for (int a = 1; a + 1 < argc; a += 2) {
        if (!std::strcmp(argv[a], "--seconds"))
            seconds = std::atof(argv[a + 1]);
        else if (!std::strcmp(argv[a], "--dir"))
            dir = argv[a + 1];
        else if (!std::strcmp(argv[a], "--scene"))
            scene = std::atoi(argv[a + 1]);
        else if (!std::strcmp(argv[a], "--only"))
            only = argv[a + 1];
    }
    auto want = [&](const char* part) { return only.empty() || only == part; };
    if (argc % 2 == 0 || seconds <= 0) {
        std::fprintf(stderr,
                     "usage: headless_bench [--seconds S] [--dir DIR] [--scene N] [--only "
                     "sim|timed|store|load]\n");
        return 2;
    }
    engine::Log::SetEcho(false);
    app::RegisterGameClasses();
    engine::Registry::Register<Ticker>("BenchTicker");
    engine::Engine& e = engine::Engine::Get();
    engine::PhysicsScene physics;
    e.SetPhysics(&physics);
    e.SetAssetsDir(INTERCITY_ASSETS);
    e.SetEdition("intercity");
    fs::create_directories(dir);

    if (want("sim")) {
        std::printf(
            "simulation speed on one core (game time per processor time), %.0f s of game "
            "time\n",
            seconds);
        const double region = RegionSceneSpeed(scene, seconds);
        const double bare = BareVehicleSpeed(seconds);
        std::printf(
            "  region scene %d, the bus driving and every lamp loop running: %.0fx real time "
            "(goal: at least 2000x)\n",
            scene, region);
        std::printf("  bare Bullet raycast vehicle on a plane, same step: %.0fx real time\n", bare);
        std::printf("  region scene / bare vehicle: %.3f\n", region / bare);
    }
    if (want("timed")) {
        const auto [schedule, run] = TimedCalls(100000, dir);
        std::printf(
            "timed calls, 100,000 pending: %.0f ns to schedule a call by name, %.0f ns to run "
            "it (goal: under 100 ns a scheduled call)\n",
            schedule, run);
    }
    if (want("store")) {
        const StoreFigures store = StoreSpeed(dir, 400);
        std::printf("store in %s (WAL, synchronous=FULL):\n", dir.c_str());
        std::printf(
            "  committed write: median %.1f us (goal: under 100 us); bare SQLite upsert: "
            "median %.1f us\n",
            store.storeUs, store.bareUs);
        std::printf("  read: %.1f ns (goal: under 50 ns)\n", store.readNs);
    }
    if (want("load")) {
        const auto loads = SceneLoads();
        std::vector<double> ms;
        for (auto& [n, m] : loads) ms.push_back(m);
        std::sort(ms.begin(), ms.end());
        if (!ms.empty()) {
            std::printf(
                "region scene loads, %zu scenes: median %.1f ms, slowest %.1f ms (goal: under "
                "50 ms)\n",
                ms.size(), Median(ms), ms.back());
            std::printf("  ");
            for (auto& [n, m] : loads) std::printf(" %d: %.1f", n, m);
            std::printf(" ms\n");
        }
    }
    std::printf("peak memory of this benchmark: %.1f MB\n", PeakKb() / 1024.0);
    e.SetPhysics(nullptr);
    return 0;
}
