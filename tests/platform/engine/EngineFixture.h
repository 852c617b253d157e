// A throwaway assets folder holding a small edition of scenes, a behaviour that writes down
// every call the engine makes to it, and an engine set back to its starting state around
// each test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Shared.h"

namespace enginetest {

using Strings = std::vector<std::string>;

// Logs "Event:object" for each lifecycle call and each operation run.
struct Recorder : engine::Behaviour {
    engine::Ref<engine::GameObject> target, other;
    engine::Ref<engine::AudioSource> speaker;
    int count = 0;
    float speed = 0;
    bool armed = false;
    std::string label;
    engine::Vec3 offset;
    std::vector<int> stops;
    std::vector<float> weights;

    static inline Strings log;
    // Per-test extra work, cleared before every test.
    static inline std::function<void(Recorder&)> onStart, onUpdate;

    static inline engine::Shared<int> Score{"Recorder.Score"};
    static inline engine::Shared<float> Speed{"Recorder.Speed"};
    static inline engine::Shared<std::string> Motto{"Recorder.Motto"};

    void Start() override {
        Note("Start");
        if (onStart) onStart(*this);
    }
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate(*this);
    }
    void FixedUpdate() override { Note("Fixed"); }
    void LateUpdate() override { Note("Late"); }
    void OnTriggerEnter(engine::GameObject& o) override { Note("Enter(" + o.name + ")"); }
    void OnTriggerExit(engine::GameObject& o) override { Note("Exit(" + o.name + ")"); }
    void OnCollisionEnter(const engine::Collision& c) override {
        Note("Hit(" + c.other->name + ")");
    }
    void OnPointerDown(const engine::PointerEvent&) override { Note("Down"); }
    void OnDrag(const engine::PointerEvent&) override { Note("Drag"); }
    void OnPointerUp(const engine::PointerEvent&) override { Note("Up"); }

    void Ping() { Note("Ping"); }
    void Pong() { Note("Pong"); }
    void Tick() { Note("Tick"); }
    void Tock() { Note("Tock"); }
    void Chain() {
        Note("Chain");
        Invoke("Ping", 0);
    }
    void Add(int n) { count += n; }
    void Say(const std::string& s) { label = s; }

    void Note(const std::string& what) { log.push_back(what + ":" + owner()->name); }

    static void Describe(engine::ClassInfo<Recorder>& c);
};

// The events of one object, oldest first, without the object's name.
Strings Events(const std::string& object);

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a file of the assets folder, making folders as needed.
    void WriteAsset(const std::string& name, const std::string& text) const;
    // Scenes 0 to 3 of the "test" edition live in scenes/s<index>.json.
    void WriteScene(int index, const std::string& text) const;
    // Writes scene 0 and loads it.
    engine::Scene& Open(const std::string& text);
    static void Frames(int n);

    // The first behaviour of the current scene on the object at `path`.
    static Recorder& RecorderAt(const std::string& path);
    static engine::GameObject& ObjectAt(const std::string& path);

    int ErrorsContaining(const std::string& fragment) const;
    bool InfoContaining(const std::string& fragment) const;

    std::filesystem::path assets;
    Strings errors, infos;

private:
    int listener_ = 0;
};

}  // namespace enginetest
