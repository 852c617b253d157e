// Time per impact of CarDamage: every impact moves every vertex of every listed mesh into world
// space, so the cost grows with the body's vertex count. The vehicle here has a number of
// sphere parts along a bus-sized body.
//
//   damage_bench [--parts N] [--segments S] [--impacts K]
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "app/GameClasses.h"
#include "driving/CarDamage.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"

// Builds a bus as scene JSON, loads it through the engine, runs one frame, then times repeated
// calls of OnMeshForce and one Repair on the bus's CarDamage. The file exists only for the load,
// and the frame runs before the component and its mesh list are read. All impacts hit the same
// vehicle, so dents add up from one to the next and Repair faces the result of the whole run.
int main(int argc, char** argv) {
    int parts = 60, segments = 24, impacts = 200;
    // Arguments are read in pairs, so an unknown name is skipped with its value and a last name
    // without a value is ignored.
    for (int a = 1; a + 1 < argc; a += 2) {
        int v = std::atoi(argv[a + 1]);
        if (!std::strcmp(argv[a], "--parts"))
            parts = v;
        else if (!std::strcmp(argv[a], "--segments"))
            segments = v;
        else if (!std::strcmp(argv[a], "--impacts"))
            impacts = v;
    }
    if (parts < 1 || segments < 3 || segments > 256 || impacts < 1) {
        std::fprintf(stderr, "need --parts >= 1, --segments 3..256, --impacts >= 1\n");
        return 2;
    }
    engine::Log::SetEcho(false);
    app::RegisterGameClasses();

    std::string children;
    for (int k = 0; k < parts; ++k) {
        // Spreads the centres from -5.5 up to, but not including, 5.5: with 60 parts, k = 30 gives
        // 0 and k = 59 gives about 5.32.
        float z = -5.5f + 11.0f * k / parts;
        children +=
            (k ? "," : "") + std::string(R"({"name": "P)") + std::to_string(k) +
            R"(", "position": [0, 1.5, )" + std::to_string(z) +
            R"(], "components": [{"type": "MeshRenderer", "mesh": {"shape": "sphere", "radius": 1.2, "segments": )" +
            std::to_string(segments) + "}}]}";
    }
    std::string file = "/tmp/damage_bench_" + std::to_string(::getpid()) + ".json";
    // The unnamed stream is closed at the end of this statement, so the text is on disk before the
    // load opens it.
    std::ofstream(file) << R"({"objects": [{"name": "Bus", "components": [{"type": "RigidBody"},
        {"type": "CarDamage", "fields": {"demolutionRange": 1.0}}], "children": [)"
                        << children << "]}]}";
    engine::Engine& engine = engine::Engine::Get();
    engine.LoadSceneFile(file, 2);
    std::remove(file.c_str());
    engine.Frame(engine::Engine::kHeadlessFrame);
    auto* damage = engine.scene()->Find("Bus")->GetComponent<game::CarDamage>();

    std::size_t vertices = 0;
    for (auto& m : damage->meshfilters) vertices += m->mesh->vertices.size();

    auto start = std::chrono::steady_clock::now();
    for (int k = 0; k < impacts; ++k) {
        // Walks the hit point along the bus in 23 steps, from -5.5 to about 5.02, then starts
        // again.
        float z = -5.5f + 11.0f * (k % 23) / 23.0f;
        // x equals the sphere radius and y the height of the centres, so the hits land on the side
        // of the body.
        damage->OnMeshForce(engine::Vec3{1.2f, 1.5f, z}, 0.5f);
    }
    double impactMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count() /
        impacts;
    start = std::chrono::steady_clock::now();
    damage->Repair();
    double repairMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("%d parts, %zu vertices: %.3f ms per impact, %.3f ms per repair\n", parts, vertices,
                impactMs, repairMs);
    engine.UnloadScene();
    return 0;
}
