// Engine-side on-screen controls: canvases, rectangles, texts, images, buttons and toggles.
// Layout is in canvas units of a reference resolution and scales to the screen.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Value.h"

namespace engine {

class Behaviour;
struct OpInfo;
class Texture;

// A control's binding to an operation of a behaviour of the scene, or to showing or hiding an
// object (menus that only switch pages need no behaviour for it).
struct OpBinding {
    Behaviour* target = nullptr;
    const OpInfo* op = nullptr;
    std::vector<Value> args;
    GameObject* object = nullptr;  // show or hide this object instead
    bool show = false;
    std::string Describe() const;  // "Class.Op", or "show Path" / "hide Path"
};
void Call(const OpBinding& b);

class RectTransform : public Component {
public:
    static constexpr const char* kTypeName = "RectTransform";
    const char* TypeName() const override { return kTypeName; }
    Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;     // canvas units, from the anchor to the pivot
    Vec2 sizeDelta{100, 100};  // canvas units, added to the anchors' span
};

class Canvas : public Component {
public:
    static constexpr const char* kTypeName = "Canvas";
    const char* TypeName() const override { return kTypeName; }
    float referenceWidth = 1280, referenceHeight = 720;
    int sortingOrder = 0;
};

class Text : public Component {
public:
    static constexpr const char* kTypeName = "Text";
    const char* TypeName() const override { return kTypeName; }
    enum class Align { Left, Center, Right };
    std::string text;
    float fontSize = 28;  // canvas units
    Color color{1, 1, 1, 1};
    Align align = Align::Center;
};

class Image : public Component {
public:
    static constexpr const char* kTypeName = "Image";
    const char* TypeName() const override { return kTypeName; }
    Texture* texture = nullptr;
    Color color{1, 1, 1, 1};
    float fillAmount = 1;
    bool rounded = false;
};

class Button : public Component {
public:
    static constexpr const char* kTypeName = "Button";
    const char* TypeName() const override { return kTypeName; }
    bool interactable = true;
    std::vector<OpBinding> onDown, onUp, onClick;
    // Keyboard keys and gamepad buttons that press this control too.
    std::vector<std::string> keys, padButtons;
    std::string tooltip;
    Color pressedColor{0.75f, 0.75f, 0.75f, 1};

    bool pressed() const { return pressed_; }
    // Pointer press and release; a release after a press is a click.
    void Press();
    void Release();
    // The press ends without a click (the pointer left the control, or it was hidden).
    void Cancel();
    bool Binds(const std::string& classDotOp) const;

private:
    bool pressed_ = false;
};

class Toggle : public Component {
public:
    static constexpr const char* kTypeName = "Toggle";
    const char* TypeName() const override { return kTypeName; }
    bool isOn = false;
    std::vector<OpBinding> onChange;
    void Flip();
};

struct ScreenRect {
    float x = 0, y = 0, w = 0, h = 0;  // pixels, origin bottom left
    Vec2 center() const { return {x + w / 2, y + h / 2}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
};

namespace Ui {
// The canvas an object belongs to (nearest ancestor with one), or null.
Canvas* CanvasOf(const GameObject& o);
// Canvas scale for a screen: the reference resolution is matched half by width, half by
// height, so layouts hold from 1280x720 to 4K and to a phone's aspect ratio.
float CanvasScale(const Canvas& c, float screenW, float screenH);
// Screen rectangle of an object's RectTransform (the whole screen for a canvas root).
ScreenRect RectOf(const GameObject& o, float screenW, float screenH);
// Whether a control can be used: its object is shown in the hierarchy, its canvas is enabled
// and the control itself is enabled (and interactable, for a button).
bool Usable(const GameObject& o, std::string* why = nullptr);
}  // namespace Ui

}  // namespace engine

namespace engine {
class Scene;
namespace Ui {
// A keyboard key or gamepad button pressed or released: every usable button of the scene
// bound to it is pressed or released, the way a pointer would.
void DispatchKey(Scene& scene, const std::string& key, bool down, bool pad = false);
}  // namespace Ui
}  // namespace engine
