// SDL's keyboard, mouse, touch, gamepad and sensor events written into the engine's input
// state and onto the on-screen controls.
#pragma once

#include <SDL.h>

#include <map>
#include <set>
#include <string>

#include "platform/desktop/Pointers.h"
#include "platform/engine/Scene.h"

namespace engine::desktop {

class DesktopInput {
public:
    DesktopInput() = default;
    DesktopInput(const DesktopInput&) = delete;
    DesktopInput& operator=(const DesktopInput&) = delete;
    ~DesktopInput() { Close(); }

    // Opens the gamepads and the accelerometer there are; one info line says what was found.
    void Open();
    void Close();

    // The window's drawable size in pixels and its ratio to window coordinates.
    void SetView(float drawW, float drawH, float scaleX, float scaleY);
    // While the debug overlay has the mouse, pointers do not reach the game.
    void SetPointerBlocked(bool blocked) { pointerBlocked_ = blocked; }
    void Handle(const SDL_Event& ev, Scene* scene);
    // Axes and acceleration for the coming frame.
    void BeforeFrame(float dt);
    // Focus lost: every held key, button and pointer lets go.
    void ReleaseAll(Scene* scene);
    // A new scene: a pointer, key or pad button still held presses the new
    // scene's controls bound to it once the scene has started (its panels set up), so that
    // letting go of it releases them: a held accelerator carries its throttle into the next
    // region and must still be let go there.
    void SceneLoaded() {
        stillDown_ = pointers_.Forget();
        repressIn_ = 2;
    }
    // Every frame, before the frame runs.
    void Tick(Scene* scene);

    // The mouse, for hover highlights and tooltips: pixels from the bottom left.
    bool MouseInWindow() const { return mouseIn_ && !pointerBlocked_; }
    Vec2 MousePixels() const { return mouse_; }

private:
    void Key(const std::string& name, bool down, Scene* scene, bool pad);
    void AddPad(int deviceIndex);
    float PadAxis(SDL_GameControllerAxis axis) const;
    // A trigger moved: pressed or released as the pad button of its name.
    void Trigger(SDL_GameControllerAxis axis, Scene* scene);
    Vec2 FingerPixels(float x, float y) const;
    int FingerId(SDL_FingerID f, bool create);

    float w_ = 1280, h_ = 720, sx_ = 1, sy_ = 1;
    int repressIn_ = 0;              // frames until held keys press the new scene's controls
    std::map<int, Vec2> stillDown_;  // pointers held through a scene load, and where
    bool pointerBlocked_ = false;
    bool mouseIn_ = false;
    Vec2 mouse_;
    float mouseDx_ = 0, mouseDy_ = 0, wheel_ = 0;
    float tilt_ = 0;
    std::set<std::string> heldKeys_, heldPad_;
    std::map<SDL_JoystickID, SDL_GameController*> pads_;
    std::map<SDL_FingerID, int> fingers_;
    SDL_Sensor* accel_ = nullptr;
    PointerRouter pointers_;
};

}  // namespace engine::desktop
