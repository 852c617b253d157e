/*
 * Runs the actions of on-screen controls, lays controls out and routes keys to buttons. Button and
 * Toggle hold lists of bindings and run each through Call, which either shows or hides an object
 * or invokes a registered operation on a behaviour. RectOf resolves a rectangle by climbing to the
 * canvas or root and applying anchors on the way back down. DispatchKey asks Usable before it
 * presses a button, since Press itself checks nothing.
 */
#include "platform/ui/Ui.h"

#include <cmath>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Log.h"
#include "platform/engine/Registry.h"
#include "platform/ui/Joystick.h"

namespace engine {

// An object binding takes precedence over an operation, in the same order as Call, so the text
// names what would really run.
std::string OpBinding::Describe() const {
    if (object) return (show ? "show " : "hide ") + object->Path();
    if (!target || !op) return "(unbound)";
    return std::string(target->TypeName()) + "." + op->name;
}

void Call(const OpBinding& b) {
    if (b.object) {
        b.object->SetActive(b.show);
        return;
    }
    // A half-filled binding is skipped silently, so a control may carry one without effect.
    if (!b.target || !b.op) return;
    b.op->call(*b.target, b.args);
}

void Button::Press() {
    pressed_ = true;
    for (auto& b : onDown) Call(b);
}

// The flag is cleared before any binding runs, so a binding that reads pressed() sees false, and
// the saved copy decides the click. onUp runs even without a press, and before onClick.
void Button::Release() {
    bool wasPressed = pressed_;
    pressed_ = false;
    for (auto& b : onUp) Call(b);
    if (wasPressed)
        for (auto& b : onClick) Call(b);
}

void Button::Cancel() {
    pressed_ = false;
    for (auto& b : onUp) Call(b);
}

// Compares whole Describe texts, so a "show Path" string matches as well as "Class.Op".
bool Button::Binds(const std::string& classDotOp) const {
    for (auto* list : {&onDown, &onUp, &onClick})
        for (auto& b : *list)
            if (b.Describe() == classDotOp) return true;
    return false;
}

void Toggle::Flip() {
    isOn = !isOn;
    for (auto& b : onChange) Call(b);
}

namespace Ui {

Canvas* CanvasOf(const GameObject& o) {
    return o.GetComponentInParent<Canvas>();
}

// On a 2560x720 screen with a 1280x720 reference the factors are 2 and 1, giving about 1.41.
float CanvasScale(const Canvas& c, float w, float h) {
    float sx = w / c.referenceWidth, sy = h / c.referenceHeight;
    // Geometric mean: the same as matching width and height halfway in log space.
    return std::sqrt(sx * sy);
}

ScreenRect RectOf(const GameObject& o, float w, float h) {
    const RectTransform* rt = o.GetComponent<RectTransform>();
    const Canvas* own = o.GetComponent<Canvas>();
    if (own || !o.parent() || !rt) {
        if (own || !o.parent()) return {0, 0, w, h};
        // An object without a RectTransform takes its parent's rectangle unchanged, so plain
        // grouping objects don't disturb the layout.
        return RectOf(*o.parent(), w, h);
    }
    ScreenRect p = RectOf(*o.parent(), w, h);
    Canvas* c = CanvasOf(o);
    // Only sizeDelta and anchoredPosition are scaled; anchors are fractions of a parent rectangle
    // that is already in pixels.
    float s = c ? CanvasScale(*c, w, h) : 1.0f;
    float ax0 = p.x + p.w * rt->anchorMin.x, ax1 = p.x + p.w * rt->anchorMax.x;
    float ay0 = p.y + p.h * rt->anchorMin.y, ay1 = p.y + p.h * rt->anchorMax.y;
    float rw = (ax1 - ax0) + rt->sizeDelta.x * s;
    float rh = (ay1 - ay0) + rt->sizeDelta.y * s;
    // The pivot sits at the anchors' reference point plus the anchored position.
    float px = ax0 + (ax1 - ax0) * rt->pivot.x + rt->anchoredPosition.x * s;
    float py = ay0 + (ay1 - ay0) * rt->pivot.y + rt->anchoredPosition.y * s;
    // Steps back from the pivot to the bottom left corner. With default values directly under a
    // 1280x720 canvas the pivot is at 640, 360 and the result is 590, 310, 100, 100.
    return {px - rw * rt->pivot.x, py - rh * rt->pivot.y, rw, rh};
}

// Stops at the first reason found and writes it to why, which stays untouched when the control is
// usable.
bool Usable(const GameObject& o, std::string* why) {
    auto fail = [&](const std::string& w) {
        if (why) *why = w;
        return false;
    };
    if (!o.activeInHierarchy())
        return fail(o.activeSelf() ? "a parent of the control is hidden" : "the control is hidden");
    // Looks at every canvas up the chain, not just the nearest, so one disabled outer canvas
    // blocks the controls of nested ones.
    for (const GameObject* p = &o; p; p = p->parent())
        if (Canvas* c = p->GetComponent<Canvas>(); c && !c->enabled)
            return fail("its canvas '" + p->name + "' is disabled");
    if (Button* b = o.GetComponent<Button>()) {
        if (!b->enabled) return fail("the button is disabled");
        if (!b->interactable) return fail("the button is not interactable");
    }
    if (Toggle* t = o.GetComponent<Toggle>(); t && !t->enabled)
        return fail("the toggle is disabled");
    if (Joystick* j = o.GetComponent<Joystick>(); j && !j->enabled)
        return fail("the stick is disabled");
    return true;
}

}  // namespace Ui
}  // namespace engine

#include "platform/engine/Scene.h"

namespace engine::Ui {

void DispatchKey(Scene& scene, const std::string& key, bool down, bool pad) {
    for (auto& o : scene.objects) {
        Button* b = o->GetComponent<Button>();
        if (!b) continue;
        const auto& names = pad ? b->padButtons : b->keys;
        bool bound = false;
        for (auto& n : names) bound = bound || n == key;
        if (!bound) continue;
        // A release reaches only a button that is held. If it became unusable meanwhile, Cancel
        // still runs onUp and clears the flag, but no click follows.
        if (down && Usable(*o))
            b->Press();
        else if (!down && b->pressed())
            Usable(*o) ? b->Release() : b->Cancel();
    }
}

}  // namespace engine::Ui
