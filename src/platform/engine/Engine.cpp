/*
 * Drives the game one frame at a time and owns the current scene. SetAssetsDir reads the editions
 * and SetEdition picks the one whose build indices later loads use. Frame advances the clocks,
 * then runs starts, fixed steps, updates, timed calls, late updates and drawing in that order. A
 * scene asked for during the frame replaces the old one only as its last act, since the loops
 * before it hold pointers into the scene. The Deliver methods pass events on to the active
 * behaviours of an object.
 */
#include "platform/engine/Engine.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/engine/Json.h"
#include "platform/engine/Log.h"
#include "platform/engine/Registry.h"
#include "platform/engine/SceneLoader.h"
#include "platform/input/Input.h"
#include "platform/render/FollowRig.h"
#include "platform/ui/Ui.h"

namespace engine {

// A line of 0 means the error concerns the file as a whole, so the position is left out: "a.json:
// why" rather than "a.json:3:5: why".
std::string SceneError::Describe() const {
    std::ostringstream o;
    o << file;
    if (line > 0) o << ":" << line << ":" << column;
    o << ": " << what();
    return o.str();
}

Engine& Engine::Get() {
    static Engine e;
    return e;
}

std::string Engine::AssetPath(const std::string& name) const {
    if (!name.empty() && name[0] == '/') return name;
    return assetsDir_ + "/" + name;
}

void Engine::SetAssetsDir(const std::string& dir) {
    assetsDir_ = dir;
    // Filled on the side and moved into editions_ at the end, so a throw halfway keeps the
    // previous list, although assetsDir_ has already changed.
    std::map<std::string, std::map<int, std::string>> editions;
    std::string path = AssetPath("editions.json");
    std::ifstream in(path);
    if (!in) throw SceneError(path, 0, 0, "cannot read the list of editions");
    std::stringstream ss;
    ss << in.rdbuf();
    Json doc;
    try {
        doc = Json::Parse(ss.str());
    } catch (const JsonError& e) {
        throw SceneError(path, e.line, e.column, e.what());
    }
    if (!doc.IsObject())
        throw SceneError(path, doc.line, doc.column, "expected an object of editions");
    for (auto& [name, ed] : doc.members) {
        if (!ed.IsObject())
            throw SceneError(path, ed.line, ed.column,
                             "edition \"" + name + "\" must be an object");
        auto& list = editions[name];
        for (auto& [index, file] : ed.members) {
            char* end = nullptr;
            long n = std::strtol(index.c_str(), &end, 10);
            // A nonzero *end means text was left over, as in "12a". The upper bound also catches
            // numbers too big for long, which strtol turns into the largest long.
            if (index.empty() || *end || n < 0 || n > 1000)
                throw SceneError(path, file.line, file.column,
                                 "build index \"" + index + "\" is not a number");
            if (!file.IsString())
                throw SceneError(path, file.line, file.column, "scene file must be a string");
            list[static_cast<int>(n)] = file.string;
        }
    }
    editions_ = std::move(editions);
}

void Engine::SetEdition(const std::string& name) {
    if (!editions_.count(name)) throw std::runtime_error("unknown edition \"" + name + "\"");
    edition_ = name;
}

std::vector<std::string> Engine::Editions() const {
    std::vector<std::string> out;
    for (auto& [n, l] : editions_) out.push_back(n);
    return out;
}

bool Engine::HasScene(int buildIndex) const {
    // Looked up with find, so a query before the editions are read answers false and adds no empty
    // edition.
    auto ed = editions_.find(edition_);
    return ed != editions_.end() && ed->second.count(buildIndex);
}

void Engine::LoadScene(int buildIndex) {
    if (!HasScene(buildIndex)) {
        Log::Error("scene " + std::to_string(buildIndex) + " is not in the \"" + edition_ +
                   "\" edition; staying in this scene");
        return;
    }
    // Only noted here: the caller is often a behaviour of the scene that the load will destroy.
    pendingLoad_ = buildIndex;
}

void Engine::LoadSceneNow(int buildIndex) {
    if (!HasScene(buildIndex))
        throw SceneError(edition_, 0, 0,
                         "scene " + std::to_string(buildIndex) + " is not in this edition");
    DoLoad(buildIndex);
}

void Engine::DoLoad(int buildIndex) {
    // Cleared before loading, so a file that throws is not tried again at the end of every later
    // frame.
    pendingLoad_ = -1;
    LoadSceneFile(editions_.at(edition_).at(buildIndex), buildIndex);
}

void Engine::LoadSceneFile(const std::string& file, int buildIndex) {
    // Build the whole new scene first: a bad file leaves the old one untouched.
    std::unique_ptr<Scene> next = SceneLoader::Load(AssetPath(file), *this);
    next->buildIndex = buildIndex;
    // This also drops a pending request, so an immediate load cancels an earlier LoadScene.
    UnloadScene();
    scene_ = std::move(next);
    ++sceneLoads_;
    // Both are told once scene_ is in place. Behaviours are not started here; the next Frame does
    // that.
    if (physics_) physics_->SceneLoaded(*scene_);
    if (presenter_) presenter_->SceneLoaded(*scene_);
    for (AudioSource* a : scene_->audioSources)
        if (a->playOnAwake && a->isActiveAndEnabled()) a->Play();
    Log::Info("scene " + std::to_string(buildIndex) + " loaded: " + file);
}

void Engine::UnloadScene() {
    scheduler_.Clear();  // timed calls go with their scene
    pendingLoad_ = -1;
    // Physics must hear of it while the scene's objects still exist, as the reset destroys them.
    if (scene_ && physics_) physics_->SceneUnloading(*scene_);
    scene_.reset();
}

bool Engine::Schedule(Behaviour& b, const std::string& op, float delay) {
    const OpInfo* info = b.classInfo() ? b.classInfo()->FindOp(op) : nullptr;
    if (!info) {
        Log::Error(std::string("timed call to unknown operation ") + b.TypeName() + "." + op);
        return false;
    }
    if (!info->params.empty()) {
        Log::Error(std::string("timed call to ") + b.TypeName() + "." + op +
                   ", which takes arguments");
        return false;
    }
    // Written as a negation so that NaN, which fails every comparison, becomes 0 like a negative
    // delay.
    if (!(delay >= 0)) delay = 0;
    // The due time is in scaled time: a delay of 2 at time scale 0.5 takes 4 real seconds.
    scheduler_.Schedule(time_ + delay, &b, info);
    return true;
}

void Engine::SetQualityLevel(int level, bool) {
    quality_ = std::clamp(level, 0, 3);
    // Goes up even when the level stays the same, so it counts calls and not changes.
    ++qualityApplied_;
}

void Engine::StartPending() {
    if (!scene_) return;
    // Index loop: a Start may show objects whose behaviours start in this same pass.
    for (size_t i = 0; i < scene_->behaviours.size(); ++i) {
        Behaviour* b = scene_->behaviours[i];
        if (!b->started_ && b->isActiveAndEnabled()) {
            // Set before the call, so code run from Start already sees started() as true. A
            // behaviour that stands earlier in the list than the one that shows it waits for the
            // next frame.
            b->started_ = true;
            b->Start();
        }
    }
}

void Engine::Frame(float dt) {
    if (!(dt >= 0)) dt = 0;
    // A stall of half a second counts as 0.1 s, which at scale 1 means about five fixed steps
    // instead of twenty-five.
    if (dt > kMaxFrame) dt = kMaxFrame;
    ++frameCount_;
    unscaledDeltaTime_ = dt;
    deltaTime_ = dt * timeScale_;
    unscaledTime_ += dt;
    time_ += deltaTime_;
    // Read once for the whole frame, which relies on the scene not being replaced before the
    // pending load below.
    Scene* s = scene_.get();

    StartPending();

    if (s && timeScale_ > 0) {
        if (physics_) physics_->BeforeSteps(deltaTime_);
        // Fixed steps of scaled time; the small slack keeps 1/60 s frames from drifting.
        while (physicsTime_ + kFixedStep <= time_ + 1e-9) {
            // With frames of 1/60 s from time 0, the first reaches 0.0167 and takes no step; the
            // second reaches 0.0333 and takes one, to 0.02. Six frames take five steps.
            physicsTime_ += kFixedStep;
            ++physicsSteps_;
            for (Behaviour* b : s->behaviours)
                if (b->started_ && b->isActiveAndEnabled()) b->FixedUpdate();
            if (physics_) physics_->Step(kFixedStep);
        }
    } else {
        // Keeps the step clock level with game time, so time that passed without a scene is not
        // made up later in a burst of steps.
        physicsTime_ = time_;
    }

    // The started_ test keeps a behaviour that was enabled during this frame from getting an
    // update before its Start.
    if (s)
        for (Behaviour* b : s->behaviours)
            if (b->started_ && b->isActiveAndEnabled()) b->Update();

    // Timed calls count scaled time: a paused game holds even those due at once.
    if (timeScale_ > 0) scheduler_.RunDue(time_);

    if (s) {
        for (Behaviour* b : s->behaviours)
            if (b->started_ && b->isActiveAndEnabled()) b->LateUpdate();
        // Follow cameras last, so they frame where the frame's work left their targets.
        for (FollowRig* r : s->followRigs)
            if (r->isActiveAndEnabled()) r->Step(deltaTime_, frameCount_);
        // Sound gets the capped real time, not the scaled one, so it is still advanced while the
        // game is paused.
        for (AudioSource* a : s->audioSources) a->Advance(dt);
    }

    if (presenter_ && s) presenter_->Draw(*s);

    // Moved out first, so a callback that calls AtEndOfFrame queues work for the next frame and
    // does not grow the list being walked.
    auto waits = std::move(endOfFrame_);
    endOfFrame_.clear();
    for (auto& fn : waits) fn();

    Input::EndFrame();
    if (pendingLoad_ >= 0) DoLoad(pendingLoad_);
}

void Engine::DeliverTrigger(GameObject& volume, GameObject& other, bool enter) {
    // Both sides hear of it, the volume first.
    for (GameObject* o : {&volume, &other})
        for (Behaviour* b : o->GetComponents<Behaviour>()) {
            // Tested just before each call, so a behaviour switched off by an earlier handler is
            // skipped.
            if (!b->isActiveAndEnabled()) continue;
            GameObject& with = o == &volume ? other : volume;
            if (enter)
                b->OnTriggerEnter(with);
            else
                b->OnTriggerExit(with);
        }
}

void Engine::DeliverCollision(GameObject& self, const Collision& c) {
    for (Behaviour* b : self.GetComponents<Behaviour>())
        if (b->isActiveAndEnabled()) b->OnCollisionEnter(c);
}

// Only the target's own behaviours are told; the event does not travel up to its parents.
void Engine::DeliverPointer(GameObject& target, PointerPhase phase, const PointerEvent& e) {
    for (Behaviour* b : target.GetComponents<Behaviour>()) {
        if (!b->isActiveAndEnabled()) continue;
        switch (phase) {
            case PointerPhase::Down:
                b->OnPointerDown(e);
                break;
            case PointerPhase::Drag:
                b->OnDrag(e);
                break;
            case PointerPhase::Up:
                b->OnPointerUp(e);
                break;
        }
    }
}

// The assets folder, the editions and the chosen one, physics, presenter, screen size and the
// count of scene loads all stay as they are.
void Engine::Reset() {
    UnloadScene();
    endOfFrame_.clear();
    deltaTime_ = unscaledDeltaTime_ = 0;
    timeScale_ = 1;
    time_ = unscaledTime_ = physicsTime_ = 0;
    frameCount_ = physicsSteps_ = 0;
    quality_ = 0;
    qualityApplied_ = 0;
    Input::Reset();
}

void Behaviour::Invoke(const std::string& op, float delay) {
    // The result is dropped: a refused call shows up only in the log.
    Engine::Get().Schedule(*this, op, delay);
}

const char* Behaviour::TypeName() const {
    return classInfo_ ? classInfo_->name.c_str() : "Behaviour";
}

}  // namespace engine
