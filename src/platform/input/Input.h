// Input as the game reads it: named axes, keys, the accelerometer and touches. Backends
// (the desktop's SDL events, or a play script) write it; behaviours only read it.
#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/engine/Math.h"

namespace engine::Input {

// Named axes: "Horizontal", "Vertical", "Jump", "Mouse X", "Mouse ScrollWheel", ...
float GetAxis(const std::string& name);
// Keys by name: "R", "Escape", "Space", ... Held, and pressed or released this frame.
bool GetKey(const std::string& name);
bool GetKeyDown(const std::string& name);
bool GetKeyUp(const std::string& name);
// Device acceleration in g, as a phone held in landscape reports it.
Vec3 Acceleration();
int TouchCount();
bool MouseButton(int button);
Vec2 MousePosition();  // pixels, origin bottom left

// Written by backends.
void SetAxis(const std::string& name, float value);
void SetKey(const std::string& name, bool down);
void SetAcceleration(const Vec3& a);
void SetTouchCount(int n);
void SetMouseButton(int button, bool down);
void SetMousePosition(Vec2 p);
// Called by the engine at the end of each frame: forgets this frame's presses and releases
// and the per-frame axes (mouse movement and wheel).
void EndFrame();
void Reset();

}  // namespace engine::Input
