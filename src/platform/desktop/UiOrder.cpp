/*
 * Flattens the scene's shown canvases into one back-to-front list and searches that list from its
 * end to find what a pointer hits. PointerTarget depends on the order DrawOrder gives, and maps
 * the object it hits to a control through ControlOf.
 */
#include "platform/desktop/UiOrder.h"

#include <algorithm>

#include "platform/ui/Joystick.h"
#include "platform/ui/Ui.h"

namespace engine::desktop {
namespace {

bool CanvasShown(const Canvas& c) {
    // Activity is inherited through the hierarchy, but `enabled` belongs to one component, so the
    // ancestors are checked separately.
    if (!c.enabled || !c.owner()->activeInHierarchy()) return false;
    // A disabled canvas hides the canvases nested in it too.
    for (const GameObject* p = c.owner()->parent(); p; p = p->parent())
        if (Canvas* outer = p->GetComponent<Canvas>(); outer && !outer->enabled) return false;
    return true;
}

void Walk(GameObject& o, bool root, std::vector<GameObject*>& out) {
    if (!o.activeSelf()) return;
    // DrawOrder starts a walk of its own at a nested canvas; going on here would list its objects
    // twice.
    if (!root && o.GetComponent<Canvas>()) return;
    out.push_back(&o);
    for (GameObject* c : o.children()) Walk(*c, false, out);
}

bool IsControl(const GameObject& o) {
    return o.GetComponent<Button>() || o.GetComponent<Toggle>() || o.GetComponent<Behaviour>() ||
           o.GetComponent<Joystick>();
}

}  // namespace

std::vector<GameObject*> DrawOrder(const Scene& scene) {
    std::vector<Canvas*> canvases;
    for (Canvas* c : scene.Components<Canvas>())
        if (CanvasShown(*c)) canvases.push_back(c);
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    std::vector<GameObject*> out;
    for (Canvas* c : canvases) Walk(*c->owner(), true, out);
    return out;
}

GameObject* ControlOf(GameObject& o) {
    // The loop ends at the canvas before testing it, so a control on the canvas object itself is
    // not found.
    for (GameObject* p = &o; p && !p->GetComponent<Canvas>(); p = p->parent())
        if (IsControl(*p)) return p;
    return nullptr;
}

GameObject* PointerTarget(const std::vector<GameObject*>& order, Vec2 p, float w, float h) {
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        GameObject& o = **it;
        Image* image = o.GetComponent<Image>();
        Joystick* stick = o.GetComponent<Joystick>();
        bool graphic = (image && image->enabled) || o.GetComponent<Button>() ||
                       o.GetComponent<Toggle>() || o.GetComponent<Text>() ||
                       (stick && stick->enabled);
        // A text with no control passes this test but blocks nothing: the search goes on to what
        // lies beneath.
        if (!graphic || !Ui::RectOf(o, w, h).Contains(p)) continue;
        if (GameObject* control = ControlOf(o)) return Ui::Usable(*control) ? control : nullptr;
        if (image && image->enabled) return nullptr;
    }
    return nullptr;
}

}  // namespace engine::desktop
