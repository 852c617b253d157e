// A pretend gamepad for trying the pad controls without one: SDL's virtual game controller,
// moved by a timed list of inputs read from a file named by INTERCITY_VIRTUAL_PAD. Each line
// is "SECONDS CONTROL VALUE": seconds since the window opened, an SDL button name ("a",
// "start", "dpleft") with 1 or 0, or an axis name ("leftx", "righttrigger") with -1..1.
// "#" starts a comment.
#pragma once

#include <SDL.h>

#include <string>
#include <vector>

namespace engine::desktop {

class VirtualPad {
public:
    VirtualPad() = default;
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;
    ~VirtualPad() { Close(); }

    // Reads the file named by the environment and attaches the pad; nothing without it.
    // A file that cannot be read or a line that cannot be understood is one error line and
    // no pad.
    void OpenFromEnvironment();
    void Close();
    // Applies every input whose time has come.
    void Advance(double seconds);

    struct Step {
        double at = 0;
        bool axis = false;
        int control = 0;
        float value = 0;
    };
    // The steps of a pad file, in time order; false with the reason on the first bad line.
    static bool Parse(const std::string& text, std::vector<Step>& steps, std::string& why);

private:
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    int index_ = -1;
    SDL_Joystick* joystick_ = nullptr;
};

}  // namespace engine::desktop
