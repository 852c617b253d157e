// The engine: the frame loop, time and time scale, timed calls, scenes within editions,
// quality level, and the delivery of physics and pointer events to behaviours.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Scheduler.h"

namespace engine {

struct OpInfo;

// A scene file that cannot be read or is inconsistent: where and why.
class SceneError : public std::runtime_error {
public:
    SceneError(std::string file, int line, int column, const std::string& why)
        : std::runtime_error(why), file(std::move(file)), line(line), column(column) {}
    std::string file;
    int line, column;
    // "file:line:column: why"
    std::string Describe() const;
};

// Simulation behind the physics components (the Bullet scene, or none).
class PhysicsSystem {
public:
    virtual ~PhysicsSystem() = default;
    virtual void SceneLoaded(Scene& scene) = 0;
    virtual void SceneUnloading(Scene& scene) = 0;
    // One fixed step; delivers its trigger and collision events through the engine after it.
    virtual void Step(float dt) = 0;
    // Once a frame before its fixed steps, with the frame's scaled time (not while paused):
    // what follows the frame rather than the step (a walker turning with the mouse).
    virtual void BeforeSteps(float /*dt*/) {}
};

// Draws a frame (the desktop renderer); headless there is none.
class Presenter {
public:
    virtual ~Presenter() = default;
    virtual void Draw(Scene& scene) = 0;
    virtual void SceneLoaded(Scene& /*scene*/) {}
};

class Engine {
public:
    static Engine& Get();

    static constexpr float kFixedStep = 0.02f;
    static constexpr float kHeadlessFrame = 1.0f / 60.0f;
    static constexpr float kMaxFrame = 0.1f;

    // Assets and editions. An edition is a named list of scene files by build index, read
    // from editions.json in the assets folder.
    void SetAssetsDir(const std::string& dir);
    const std::string& AssetsDir() const { return assetsDir_; }
    std::string AssetPath(const std::string& name) const;
    void SetEdition(const std::string& name);  // throws std::runtime_error if unknown
    const std::string& Edition() const { return edition_; }
    std::vector<std::string> Editions() const;
    bool HasScene(int buildIndex) const;

    // Scene loading by build index. LoadScene takes effect after the current frame (the last
    // request of a frame wins); LoadSceneNow at once. A scene file that cannot be loaded
    // throws SceneError and leaves the current scene as it was.
    void LoadScene(int buildIndex);
    void LoadSceneNow(int buildIndex);
    void LoadSceneFile(const std::string& file, int buildIndex);
    Scene* scene() const { return scene_.get(); }
    int ActiveSceneIndex() const { return scene_ ? scene_->buildIndex : -1; }
    bool LoadPending() const { return pendingLoad_ >= 0; }
    // How many scenes have been loaded so far: tells a new scene from a reload of the same one.
    long long sceneLoads() const { return sceneLoads_; }
    void UnloadScene();

    // One frame of `dt` seconds of real time.
    void Frame(float dt);

    // Time. deltaTime is scaled; time counts scaled game time since the process started.
    float deltaTime() const { return deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    float fixedDeltaTime() const { return kFixedStep; }
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    long long frameCount() const { return frameCount_; }
    long long physicsSteps() const { return physicsSteps_; }

    // Timed calls.
    bool Schedule(Behaviour& b, const std::string& op, float delay);
    const Scheduler& scheduler() const { return scheduler_; }

    // Quality presets by index (0 to 3).
    void SetQualityLevel(int level, bool applyExpensiveChanges = true);
    int QualityLevel() const { return quality_; }
    unsigned qualityApplied() const { return qualityApplied_; }

    // Screen size in pixels (headless: 1280x720).
    float screenWidth = 1280, screenHeight = 720;

    // Events, delivered to every enabled behaviour of the objects involved.
    void DeliverTrigger(GameObject& volume, GameObject& other, bool enter);
    void DeliverCollision(GameObject& self, const Collision& c);
    enum class PointerPhase { Down, Drag, Up };
    void DeliverPointer(GameObject& target, PointerPhase phase, const PointerEvent& e);

    // Work to run at the end of the frame, after drawing (a screenshot reads the frame then).
    void AtEndOfFrame(std::function<void()> fn) { endOfFrame_.push_back(std::move(fn)); }

    void SetPhysics(PhysicsSystem* p) { physics_ = p; }
    PhysicsSystem* physics() const { return physics_; }
    void SetPresenter(Presenter* p) { presenter_ = p; }

    // Back to the state at process start (tests): no scene, time 0, scale 1.
    void Reset();

private:
    void StartPending();
    void DoLoad(int buildIndex);

    std::string assetsDir_ = "assets";
    std::string edition_ = "intercity";
    std::map<std::string, std::map<int, std::string>> editions_;
    std::unique_ptr<Scene> scene_;
    int pendingLoad_ = -1;
    Scheduler scheduler_;
    float deltaTime_ = 0, unscaledDeltaTime_ = 0, timeScale_ = 1;
    double time_ = 0, unscaledTime_ = 0, physicsTime_ = 0;
    long long frameCount_ = 0, physicsSteps_ = 0, sceneLoads_ = 0;
    int quality_ = 0;
    unsigned qualityApplied_ = 0;
    std::vector<std::function<void()>> endOfFrame_;
    PhysicsSystem* physics_ = nullptr;
    Presenter* presenter_ = nullptr;
};

// Shortcuts that read like the game's code.
inline Engine& TheEngine() {
    return Engine::Get();
}
inline void LoadScene(int buildIndex) {
    Engine::Get().LoadScene(buildIndex);
}

// The first enabled behaviour of class T on an object active in the hierarchy of the current
// scene, in scene order; null if there is none.
template <class T>
T* FindObjectOfType() {
    Scene* s = Engine::Get().scene();
    if (!s) return nullptr;
    for (Behaviour* b : s->behaviours)
        if (auto* t = dynamic_cast<T*>(b); t && t->owner()->activeInHierarchy()) return t;
    return nullptr;
}

}  // namespace engine
