/*
 * Turns SDL events and device states into the game's Input values, UI key events and pointer
 * events. Handle takes events as they come: it passes on keys, buttons and pointers at once and
 * adds up mouse movement. BeforeFrame then samples keyboard, pads and sensor, sets the axes and
 * empties the sums, so it belongs after the frame's events and once per frame. The sets of held
 * keys and the finger numbers are the shared state that lets Tick press things again and
 * ReleaseAll let them go.
 */
#include "platform/desktop/DesktopInput.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Log.h"
#include "platform/input/Input.h"
#include "platform/ui/Ui.h"

namespace engine::desktop {
namespace {

constexpr int kMousePointer = 0;  // fingers count from 1
constexpr float kMouseAxisScale = 0.1f;
constexpr float kWheelAxisScale = 0.1f;
constexpr float kStickDeadZone = 0.15f;
constexpr float kTiltRate = 3.0f;  // per second, for the keys that tilt the pretend device
// A trigger counts as a pad button pressed past this much of its travel and let go below the
// lower mark, so a finger resting near the middle does not chatter.
constexpr float kTriggerPress = 0.5f, kTriggerRelease = 0.3f;

// The raw value reaches -32768, which would give slightly less than -1 without the limit. What
// lies past the dead zone is stretched back to the full range, so there is no jump at its edge:
// 0.575 gives (0.575 - 0.15) / 0.85 = 0.5.
float Stick(Sint16 raw) {
    float v = std::max(-1.0f, raw / 32767.0f);
    float m = std::fabs(v);
    if (m < kStickDeadZone) return 0;
    return std::copysign((m - kStickDeadZone) / (1 - kStickDeadZone), v);
}

// Each side counts once however many of its keys are held: A with Left gives -1, A with D gives 0.
float Keys(const Uint8* k, std::initializer_list<SDL_Scancode> minus,
           std::initializer_list<SDL_Scancode> plus) {
    float v = 0;
    for (SDL_Scancode s : minus)
        if (k[s]) {
            v -= 1;
            break;
        }
    for (SDL_Scancode s : plus)
        if (k[s]) {
            v += 1;
            break;
        }
    return v;
}

float Stronger(float a, float b) {
    return std::fabs(a) >= std::fabs(b) ? a : b;
}

// SDL numbers the middle button before the right one, while the game has right as 1 and middle as
// 2. Other buttons give -1, which the caller ignores.
int MouseButton(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

}  // namespace

void DesktopInput::Open() {
    std::string found = "input: keyboard and mouse";
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_IsGameController(i)) AddPad(i);
    for (auto& [id, pad] : pads_) {
        const char* name = SDL_GameControllerName(pad);
        found += std::string(", gamepad \"") + (name ? name : "unknown") + "\"";
    }
    if (pads_.empty()) found += ", no gamepad";
    // Stops at the first accelerometer that opens; one that fails to open lets the search go on.
    for (int i = 0; i < SDL_NumSensors() && !accel_; ++i)
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) accel_ = SDL_SensorOpen(i);
    if (accel_)
        found += ", accelerometer";
    else
        found += ", no accelerometer (the steering keys or the left stick tilt instead)";
    if (SDL_GetNumTouchDevices() > 0) found += ", touch screen";
    Log::Info(found);
}

void DesktopInput::Close() {
    for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
    pads_.clear();
    if (accel_) SDL_SensorClose(accel_);
    accel_ = nullptr;
}

// The device index is only a place in SDL's current list, so pads are kept under their instance
// id, which stays the same while they are connected. The check keeps a pad found by Open from
// being opened twice when its added event arrives.
void DesktopInput::AddPad(int deviceIndex) {
    SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (pads_.count(id)) return;
    if (SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex)) pads_[id] = pad;
}

// The scales turn SDL's window coordinates into drawing pixels, which differ on high-density
// screens. They must follow each change of window size, or the pointers land in the wrong place.
void DesktopInput::SetView(float drawW, float drawH, float scaleX, float scaleY) {
    w_ = drawW;
    h_ = drawH;
    sx_ = scaleX;
    sy_ = scaleY;
    pointers_.SetScreen(drawW, drawH);
}

// SDL gives finger positions from 0 to 1 with y going down, while the game counts pixels from the
// bottom: y = 0.25 on a height of 1000 gives 750.
Vec2 DesktopInput::FingerPixels(float x, float y) const {
    return {x * w_, (1 - y) * h_};
}

// Gives a finger a small number that stays with it until it lifts. With fingers 1 and 2 down,
// lifting the first frees 1 for the next touch. Without create, an unknown finger gives -1.
int DesktopInput::FingerId(SDL_FingerID f, bool create) {
    auto it = fingers_.find(f);
    if (it != fingers_.end()) return it->second;
    if (!create) return -1;
    // The lowest number no finger holds now.
    auto taken = [this](int n) {
        for (auto& [k, v] : fingers_)
            if (v == n) return true;
        return false;
    };
    int id = 1;
    while (taken(id)) ++id;
    fingers_[f] = id;
    return id;
}

// Input knows pad buttons under a "pad " prefix, so the pad's "a" cannot be mixed up with a key,
// while the UI gets the bare name and a flag. The held sets are updated even without a scene, so a
// later release still finds the name.
void DesktopInput::Key(const std::string& name, bool down, Scene* scene, bool pad) {
    std::set<std::string>& held = pad ? heldPad_ : heldKeys_;
    if (down)
        held.insert(name);
    else
        held.erase(name);
    Input::SetKey(pad ? "pad " + name : name, down);
    if (scene) Ui::DispatchKey(*scene, name, down, pad);
}

void DesktopInput::Tick(Scene* scene) {
    // Only the call that brings the counter from 1 to 0 goes on; at 0 it rests, and at 2 it just
    // counts down.
    if (repressIn_ == 0 || --repressIn_ > 0 || !scene) return;
    // Only the UI hears these presses again; Input already has the keys as down.
    for (const std::string& name : heldKeys_) Ui::DispatchKey(*scene, name, true, false);
    for (const std::string& name : heldPad_) Ui::DispatchKey(*scene, name, true, true);
    for (auto& [id, at] : stillDown_) pointers_.Down(*scene, id, at);
    stillDown_.clear();
}

void DesktopInput::Handle(const SDL_Event& ev, Scene* scene) {
    switch (ev.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeat is dropped, so a held key gives one press and one release. Keys without
            // a name are ignored.
            std::string name = SDL_GetKeyName(ev.key.keysym.sym);
            if (!ev.key.repeat && !name.empty()) Key(name, ev.type == SDL_KEYDOWN, scene, false);
            break;
        }

        case SDL_MOUSEMOTION:
            if (ev.motion.which == SDL_TOUCH_MOUSEID) break;  // fingers come on their own
            mouseIn_ = true;
            // SDL counts y from the top and the game from the bottom: y = 100 on a height of 1080
            // at scale 1 gives 980.
            mouse_ = {ev.motion.x * sx_, h_ - ev.motion.y * sy_};
            // Several motion events can arrive in one frame, so they are added up until
            // BeforeFrame takes them.
            mouseDx_ += ev.motion.xrel;
            mouseDy_ += ev.motion.yrel;
            Input::SetMousePosition(mouse_);
            pointers_.Move(kMousePointer, mouse_);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (ev.button.which == SDL_TOUCH_MOUSEID) break;
            bool down = ev.type == SDL_MOUSEBUTTONDOWN;
            mouse_ = {ev.button.x * sx_, h_ - ev.button.y * sy_};
            Input::SetMousePosition(mouse_);
            int b = MouseButton(ev.button.button);
            if (b >= 0) Input::SetMouseButton(b, down);
            if (b != 0) break;
            // While pointers are blocked a press is held back, but a release still goes through,
            // so a press begun earlier does not stay down.
            if (down && scene && !pointerBlocked_)
                pointers_.Down(*scene, kMousePointer, mouse_);
            else if (!down)
                pointers_.Up(kMousePointer, mouse_);
            break;
        }
        case SDL_MOUSEWHEEL:
            if (ev.wheel.which == SDL_TOUCH_MOUSEID) break;
            wheel_ += ev.wheel.preciseY;
            break;

        case SDL_FINGERDOWN: {
            int id = FingerId(ev.tfinger.fingerId, true);
            // The finger is counted even when pointers are blocked; only the press is held back.
            Input::SetTouchCount(static_cast<int>(fingers_.size()));
            if (scene && !pointerBlocked_)
                pointers_.Down(*scene, id, FingerPixels(ev.tfinger.x, ev.tfinger.y));
            break;
        }
        case SDL_FINGERMOTION: {
            // Movement never hands out a number, so a finger that ReleaseAll dropped stays ignored
            // until it touches again.
            int id = FingerId(ev.tfinger.fingerId, false);
            if (id > 0) pointers_.Move(id, FingerPixels(ev.tfinger.x, ev.tfinger.y));
            break;
        }
        case SDL_FINGERUP: {
            int id = FingerId(ev.tfinger.fingerId, false);
            if (id > 0) pointers_.Up(id, FingerPixels(ev.tfinger.x, ev.tfinger.y));
            // Erased only after Up, which needs the finger's number; from here the number is free
            // again.
            fingers_.erase(ev.tfinger.fingerId);
            Input::SetTouchCount(static_cast<int>(fingers_.size()));
            break;
        }

        case SDL_CONTROLLERDEVICEADDED: {
            // The event's id is a device index when a pad is added but an instance id when one is
            // removed. AddPad may open nothing, so the size tells whether there is a new pad to
            // report.
            size_t before = pads_.size();
            AddPad(ev.cdevice.which);
            if (pads_.size() > before) {
                const char* name = SDL_GameControllerNameForIndex(ev.cdevice.which);
                Log::Info(std::string("gamepad connected: ") + (name ? name : "unknown"));
            }
            break;
        }
        case SDL_CONTROLLERDEVICEREMOVED: {
            auto it = pads_.find(ev.cdevice.which);
            if (it == pads_.end()) break;
            SDL_GameControllerClose(it->second);
            // The pad leaves the map before Trigger reads the axes, so a closed pad is not asked.
            // If another pad still holds the same trigger, it stays pressed.
            pads_.erase(it);
            // A trigger held on the pad that went lets go.
            Trigger(SDL_CONTROLLER_AXIS_TRIGGERLEFT, scene);
            Trigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, scene);
            Log::Info("gamepad disconnected");
            break;
        }
        case SDL_CONTROLLERAXISMOTION: {
            auto axis = static_cast<SDL_GameControllerAxis>(ev.caxis.axis);
            if (axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT)
                Trigger(axis, scene);
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            auto button = static_cast<SDL_GameControllerButton>(ev.cbutton.button);
            if (const char* name = SDL_GameControllerGetStringForButton(button))
                Key(name, ev.type == SDL_CONTROLLERBUTTONDOWN, scene, true);
            break;
        }

        case SDL_WINDOWEVENT:
            if (ev.window.event == SDL_WINDOWEVENT_LEAVE) mouseIn_ = false;
            if (ev.window.event == SDL_WINDOWEVENT_ENTER) mouseIn_ = true;
            // Releases made while another window has the focus may not arrive here, and what was
            // held would stay down.
            if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseAll(scene);
            break;
        default:
            break;
    }
}

// Makes a button out of an axis, with two marks: a pull of 0.6 presses, easing back to 0.4 keeps
// it held, and 0.29 lets go. Whether it is held is read from heldPad_, so ReleaseAll resets this
// too.
void DesktopInput::Trigger(SDL_GameControllerAxis axis, Scene* scene) {
    const char* name = axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT ? "lefttrigger" : "righttrigger";
    float pull = 0;  // the furthest pulled of the pads' triggers
    for (auto& [id, pad] : pads_)
        pull = std::max(pull, SDL_GameControllerGetAxis(pad, axis) / 32767.0f);
    bool held = heldPad_.count(name) > 0;
    if (!held && pull > kTriggerPress)
        Key(name, true, scene, true);
    else if (held && pull < kTriggerRelease)
        Key(name, false, scene, true);
}

// With several pads the one pushed furthest wins, whatever its direction: 0.3 and -0.8 give -0.8.
float DesktopInput::PadAxis(SDL_GameControllerAxis axis) const {
    float v = 0;
    for (auto& [id, pad] : pads_) v = Stronger(v, Stick(SDL_GameControllerGetAxis(pad, axis)));
    return v;
}

void DesktopInput::BeforeFrame(float dt) {
    const Uint8* k = SDL_GetKeyboardState(nullptr);
    // Keys by their place on the keyboard, so WASD sit the same on any layout.
    float keysX =
        Keys(k, {SDL_SCANCODE_A, SDL_SCANCODE_LEFT}, {SDL_SCANCODE_D, SDL_SCANCODE_RIGHT});
    float keysY = Keys(k, {SDL_SCANCODE_S, SDL_SCANCODE_DOWN}, {SDL_SCANCODE_W, SDL_SCANCODE_UP});
    float stickX = PadAxis(SDL_CONTROLLER_AXIS_LEFTX);
    Input::SetAxis("Horizontal", Stronger(stickX, keysX));
    // SDL's stick axes grow downwards, so the sign is turned to make up positive.
    Input::SetAxis("Vertical", Stronger(-PadAxis(SDL_CONTROLLER_AXIS_LEFTY), keysY));
    Input::SetAxis("Jump", k[SDL_SCANCODE_SPACE] || heldPad_.count("a") ? 1.0f : 0.0f);
    // Triggers pass through the same dead zone as the sticks, so the first 0.15 of their travel
    // gives 0.
    Input::SetAxis("Throttle", std::max(0.0f, PadAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT)));
    Input::SetAxis("Brake", std::max(0.0f, PadAxis(SDL_CONTROLLER_AXIS_TRIGGERLEFT)));
    // The right stick looks around (the walker's look stick follows these).
    Input::SetAxis("Look X", PadAxis(SDL_CONTROLLER_AXIS_RIGHTX));
    Input::SetAxis("Look Y", -PadAxis(SDL_CONTROLLER_AXIS_RIGHTY));
    Input::SetAxis("Mouse X", mouseDx_ * kMouseAxisScale);
    Input::SetAxis("Mouse Y", -mouseDy_ * kMouseAxisScale);
    Input::SetAxis("Mouse ScrollWheel", wheel_ * kWheelAxisScale);
    // Without this reset the same movement would count again in the next frame.
    mouseDx_ = mouseDy_ = wheel_ = 0;

    if (accel_) {
        float v[3] = {0, 0, 0};
        if (SDL_SensorGetData(accel_, v, 3) == 0)
            // SDL reports the push against gravity in m/s²; the game wants gravity's pull in g.
            Input::SetAcceleration({-v[0] / SDL_STANDARD_GRAVITY, -v[1] / SDL_STANDARD_GRAVITY,
                                    -v[2] / SDL_STANDARD_GRAVITY});
        // With a sensor open the pretend tilt is not used, even when a reading fails.
        return;
    }
    // No sensor: the steering keys or the left stick tilt a pretend device held level, so tilt
    // steering works from the keyboard too.
    float target = keysX;
    // The tilt moves by a fixed rate and stops at the target: at 0.02 s per frame each step is
    // 0.06, so going from level to full takes a third of a second.
    float step = kTiltRate * dt;
    tilt_ = target > tilt_ ? std::min(target, tilt_ + step) : std::max(target, tilt_ - step);
    // A stick past its dead zone sets the tilt directly; otherwise the eased keys do. The -1 is
    // gravity pulling straight down on a device held level.
    Input::SetAcceleration({stickX != 0 ? stickX : tilt_, -1, 0});
}

void DesktopInput::ReleaseAll(Scene* scene) {
    // Loops over copies, because Key erases the name from the set itself and would break the
    // iteration.
    for (std::string name : std::set<std::string>(heldKeys_)) Key(name, false, scene, false);
    for (std::string name : std::set<std::string>(heldPad_)) Key(name, false, scene, true);
    for (int b = 0; b < 3; ++b) Input::SetMouseButton(b, false);
    // The pointers are lifted at a point outside the screen, away from where they were pressed.
    // This comes before fingers_ is cleared, as the loop needs the numbers.
    pointers_.Up(kMousePointer, {-1, -1});
    for (auto& [f, id] : fingers_) pointers_.Up(id, {-1, -1});
    fingers_.clear();
    Input::SetTouchCount(0);
}

}  // namespace engine::desktop
