// Fuzz target: scene data. Any text is either refused with a SceneError naming the file, line
// and column, or loads into a scene whose bodies stay finite through a second of physics.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/GameClasses.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneLoader.h"
#include "platform/physics/Body.h"
#include "platform/physics/PhysicsScene.h"

using namespace engine;

namespace {

void Check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "scene data fuzz: %s\n", what);
    std::abort();
}

bool Finite(const Vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        Log::SetEcho(false);
        app::RegisterGameClasses();
        Engine::Get().SetAssetsDir(INTERCITY_ASSETS);
        return true;
    }();
    (void)ready;
    const std::string text(reinterpret_cast<const char*>(data), size);
    Engine& e = Engine::Get();
    std::unique_ptr<Scene> scene;
    try {
        scene = SceneLoader::LoadText(text, "fuzz.json", e);
    } catch (const SceneError& err) {
        Check(!err.Describe().empty() && err.line >= 0 && err.column >= 0, "error without a place");
        return 0;
    }
    Check(scene != nullptr, "no scene and no error");

    PhysicsScene physics;
    e.SetPhysics(&physics);
    physics.SceneLoaded(*scene);
    for (int i = 0; i < 50; ++i) physics.Step(Engine::kFixedStep);
    for (RigidBody* b : scene->Components<RigidBody>())
        Check(Finite(b->owner()->position()), "a body left the finite world");
    physics.SceneUnloading(*scene);
    e.SetPhysics(nullptr);
    return 0;
}
