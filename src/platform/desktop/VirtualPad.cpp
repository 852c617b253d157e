/*
 * Plays a timed list of inputs into an SDL virtual controller. OpenFromEnvironment parses the
 * whole file before attaching the device, so a bad line leaves no pad behind. Advance then applies
 * the steps in time order, keeping its place between calls; while no joystick is open it does
 * nothing.
 */
#include "platform/desktop/VirtualPad.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/engine/Log.h"

namespace engine::desktop {

bool VirtualPad::Parse(const std::string& text, std::vector<Step>& steps, std::string& why) {
    std::istringstream in(text);
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        // Without a "#", find gives npos and substr keeps the whole line.
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string control, extra;
        Step s;
        if (!(words >> s.at)) {
            // Blank and comment-only lines are skipped but still counted, so `n` matches the file
            // in messages.
            if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
            why = "line " + std::to_string(n) + ": expected SECONDS CONTROL VALUE";
            return false;
        }
        if (!(words >> control >> s.value) || (words >> extra) || !std::isfinite(s.at) ||
            s.at < 0 || !std::isfinite(s.value)) {
            why = "line " + std::to_string(n) + ": expected SECONDS CONTROL VALUE";
            return false;
        }
        SDL_GameControllerButton b = SDL_GameControllerGetButtonFromString(control.c_str());
        SDL_GameControllerAxis a = SDL_GameControllerGetAxisFromString(control.c_str());
        if (b != SDL_CONTROLLER_BUTTON_INVALID) {
            s.control = b;
        } else if (a != SDL_CONTROLLER_AXIS_INVALID) {
            s.axis = true;
            s.control = a;
            s.value = std::clamp(s.value, -1.0f, 1.0f);
        } else {
            why = "line " + std::to_string(n) + ": no gamepad button or axis \"" + control + "\"";
            return false;
        }
        steps.push_back(s);
    }
    // Stable, so steps with equal times keep the file's order and a press written before its
    // release is applied first.
    std::stable_sort(steps.begin(), steps.end(),
                     [](const Step& x, const Step& y) { return x.at < y.at; });
    return true;
}

void VirtualPad::OpenFromEnvironment() {
    const char* path = std::getenv("INTERCITY_VIRTUAL_PAD");
    if (!path || !*path) return;
    std::ifstream f(path);
    std::stringstream text;
    if (f) text << f.rdbuf();
    std::string why;
    if (!f || !Parse(text.str(), steps_, why)) {
        Log::Error(std::string("virtual gamepad ") + path + ": " +
                   (why.empty() ? "cannot read the file" : why));
        // Parse may have added steps before the bad line.
        steps_.clear();
        return;
    }
    index_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                       SDL_CONTROLLER_BUTTON_MAX, 0);
    if (index_ >= 0) joystick_ = SDL_JoystickOpen(index_);
    if (!joystick_) {
        Log::Error(std::string("virtual gamepad: ") + SDL_GetError());
        // Also detaches a device that was attached but could not be opened.
        Close();
        return;
    }
    Log::Info(std::string("virtual gamepad from ") + path + ", " + std::to_string(steps_.size()) +
              " inputs");
}

void VirtualPad::Close() {
    // The joystick is closed before its device is detached. Resetting both fields lets the
    // destructor call this again without effect.
    if (joystick_) SDL_JoystickClose(joystick_);
    if (index_ >= 0) SDL_JoystickDetachVirtual(index_);
    joystick_ = nullptr;
    index_ = -1;
}

void VirtualPad::Advance(double seconds) {
    if (!joystick_) return;
    // A late call catches up on all steps due, in order, and none is applied twice.
    for (; next_ < steps_.size() && steps_[next_].at <= seconds; ++next_) {
        const Step& s = steps_[next_];
        if (s.axis) {
            // Triggers run from 0 to the top of the range, sticks across it.
            float v =
                s.control >= SDL_CONTROLLER_AXIS_TRIGGERLEFT ? std::max(s.value, 0.0f) : s.value;
            // 0.5 becomes 16383; -0.5 becomes -16383 on a stick but 0 on a trigger.
            SDL_JoystickSetVirtualAxis(joystick_, s.control, static_cast<Sint16>(v * 32767));
        } else {
            SDL_JoystickSetVirtualButton(joystick_, s.control, s.value > 0.5f ? 1 : 0);
        }
    }
}

}  // namespace engine::desktop
