/*
 * Keeps all input in one static state that the setters write and the getters read. SetKey turns
 * key reports into held, pressed and released sets. EndFrame empties the last two, so it has to
 * come after the game's reads and before input for the next frame is written.
 */
#include "platform/input/Input.h"

namespace engine::Input {
namespace {
struct State {
    std::map<std::string, float> axes;
    std::set<std::string> held, down, up;
    Vec3 accel{0, -1, 0};
    int touches = 0;
    bool mouse[3] = {false, false, false};
    Vec2 mousePos;
};
State& S() {
    static State s;
    return s;
}
// Axes that measure movement within one frame.
bool PerFrameAxis(const std::string& n) {
    // Other axes hold their value until set again; these are zeroed by EndFrame, or one mouse
    // movement would be read again in every later frame.
    return n == "Mouse X" || n == "Mouse Y" || n == "Mouse ScrollWheel";
}
}  // namespace

float GetAxis(const std::string& name) {
    auto it = S().axes.find(name);
    // Looks up with find, as operator[] would add an entry for each unknown name.
    return it == S().axes.end() ? 0.0f : it->second;
}
bool GetKey(const std::string& n) {
    return S().held.count(n) > 0;
}
bool GetKeyDown(const std::string& n) {
    return S().down.count(n) > 0;
}
bool GetKeyUp(const std::string& n) {
    return S().up.count(n) > 0;
}
Vec3 Acceleration() {
    return S().accel;
}
int TouchCount() {
    return S().touches;
}
bool MouseButton(int b) {
    return b >= 0 && b < 3 && S().mouse[b];
}
Vec2 MousePosition() {
    return S().mousePos;
}

void SetAxis(const std::string& name, float v) {
    S().axes[name] = v;
}
void SetKey(const std::string& n, bool isDown) {
    State& s = S();
    // Only a change counts, so a repeated press of a held key does not enter down again. A press
    // and release within one frame leaves the key in both down and up, but not in held.
    if (isDown && !s.held.count(n)) {
        s.held.insert(n);
        s.down.insert(n);
    } else if (!isDown && s.held.count(n)) {
        s.held.erase(n);
        s.up.insert(n);
    }
}
void SetAcceleration(const Vec3& a) {
    S().accel = a;
}
void SetTouchCount(int n) {
    S().touches = n;
}
void SetMouseButton(int b, bool d) {
    if (b >= 0 && b < 3) S().mouse[b] = d;
}
void SetMousePosition(Vec2 p) {
    S().mousePos = p;
}

void EndFrame() {
    State& s = S();
    s.down.clear();
    s.up.clear();
    for (auto& [name, v] : s.axes)
        if (PerFrameAxis(name)) v = 0;
}

void Reset() {
    // Held keys vanish without entering up, and acceleration returns to (0, -1, 0), not zero.
    S() = State{};
}

}  // namespace engine::Input
