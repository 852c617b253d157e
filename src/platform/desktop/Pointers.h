// Pointers (the mouse and each finger) on the on-screen controls: a button presses on down
// and clicks on an up over it, a toggle flips on a click, and an object carrying a behaviour
// gets down, drag and up events, the drags and the up even when the pointer has left it.
#pragma once

#include <map>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Scene.h"

namespace engine::desktop {

class PointerRouter {
public:
    // The screen in pixels; positions are pixels from the bottom left.
    void SetScreen(float w, float h) { w_ = w, h_ = h; }
    void Down(Scene& scene, int id, Vec2 p);
    void Move(int id, Vec2 p);
    void Up(int id, Vec2 p);
    // The scene went away: forget what the pointers held, telling nobody. Returns where each
    // pointer still down was, so that it can press the new scene's control there.
    std::map<int, Vec2> Forget() {
        std::map<int, Vec2> at;
        for (auto& [id, h] : held_) at[id] = h.last;
        held_.clear();
        return at;
    }
    bool Holds(int id) const { return held_.count(id) > 0; }

private:
    struct Held {
        GameObject* target;
        Vec2 last;
    };
    std::map<int, Held> held_;
    float w_ = 1280, h_ = 720;
};

}  // namespace engine::desktop
