#include "platform/services/Gallery.h"

#include "platform/engine/Engine.h"

namespace engine::Gallery {
namespace {

struct Pending {
    Picked picked;
    Scene* scene = nullptr;  // the scene that asked
};

struct State {
    Pending pending;
    Picker picker;
};

State& S() {
    static State s;
    return s;
}

// The answer reaches the game at the end of the frame, like a platform callback arriving
// between frames, and only while the request and its scene are still current.
void Deliver(const std::string& path) {
    Pending p = std::move(S().pending);
    S().pending = {};
    if (!p.picked) return;
    Engine::Get().AtEndOfFrame([p = std::move(p), path] {
        if (Engine::Get().scene() == p.scene && p.scene) p.picked(path);
    });
}

}  // namespace

Permission PickImage(const std::string& title, const std::string& mimeType, Picked picked) {
    Permission permission = GetPermission();
    // Without the permission the gallery does not open; a queued answer waits for a pick
    // that it does open for.
    if (permission != Permission::Granted) return permission;
    State& s = S();
    s.pending = {std::move(picked), Engine::Get().scene()};
    NextPick next = TakeNextPick();
    if (next.set) {
        if (next.cancel)
            Cancel();
        else
            Deliver(next.path);
    } else if (s.picker) {
        s.picker({title, mimeType});
    } else {
        Cancel();  // nobody to choose: as if the player backed out
    }
    return permission;
}

const char* PermissionName(Permission p) {
    switch (p) {
        case Permission::Granted:
            return "Granted";
        case Permission::Denied:
            return "Denied";
        case Permission::ShouldAsk:
            return "ShouldAsk";
    }
    return "Denied";
}

namespace {
std::string& ThePicturesDir() {
    static std::string dir;
    return dir;
}
}  // namespace

void SetPicturesDir(const std::string& dir) {
    ThePicturesDir() = dir;
}

const std::string& PicturesDir() {
    return ThePicturesDir();
}

void SetPicker(Picker picker) {
    S().picker = std::move(picker);
}

bool Waiting() {
    return static_cast<bool>(S().pending.picked);
}

void Answer(const std::string& path) {
    Deliver(path);
}

void Cancel() {
    S().pending = {};
}

}  // namespace engine::Gallery
