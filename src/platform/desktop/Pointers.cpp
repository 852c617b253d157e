/*
 * Ties each pointer to the control it went down on until it lifts. Down finds the target through
 * the painter's drawing order and stores it by pointer id; Move and Up work from that entry and
 * ignore an id that has none. The entries are bare object pointers, so Forget must be called when
 * the scene goes away, before another Move or Up.
 */
#include "platform/desktop/Pointers.h"

#include "platform/desktop/UiOrder.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/Ui.h"

namespace engine::desktop {
namespace {

void Deliver(GameObject& o, Engine::PointerPhase phase, int id, Vec2 p, Vec2 delta) {
    if (!o.GetComponent<Behaviour>()) return;
    PointerEvent e;
    e.position = p;
    e.delta = delta;
    e.pointerId = id;
    Engine::Get().DeliverPointer(o, phase, e);
}

}  // namespace

void PointerRouter::Down(Scene& scene, int id, Vec2 p) {
    GameObject* target = PointerTarget(DrawOrder(scene), p, w_, h_);
    if (!target) return;
    held_[id] = {target, p};
    if (Button* b = target->GetComponent<Button>()) b->Press();
    if (Joystick* j = target->GetComponent<Joystick>())
        j->Hold(Joystick::OffsetIn(Ui::RectOf(*target, w_, h_), p));
    Deliver(*target, Engine::PointerPhase::Down, id, p, {});
}

void PointerRouter::Move(int id, Vec2 p) {
    auto it = held_.find(id);
    if (it == held_.end()) return;
    Held& h = it->second;
    // Measured from the last reported place, not from the down: (100, 50) to (110, 45) gives (10,
    // -5).
    Vec2 delta = p - h.last;
    h.last = p;
    if (Joystick* j = h.target->GetComponent<Joystick>())
        j->Hold(Joystick::OffsetIn(Ui::RectOf(*h.target, w_, h_), p));
    Deliver(*h.target, Engine::PointerPhase::Drag, id, p, delta);
}

void PointerRouter::Up(int id, Vec2 p) {
    auto it = held_.find(id);
    if (it == held_.end()) return;
    Held h = it->second;
    // Erased before anything is told of the up, so code run by it already finds this pointer free.
    held_.erase(it);
    GameObject& o = *h.target;
    // Only an up over a control that can still be used counts as a click.
    bool over = Ui::Usable(o) && Ui::RectOf(o, w_, h_).Contains(p);
    // A button no longer pressed by now gets neither Release nor Cancel.
    if (Button* b = o.GetComponent<Button>(); b && b->pressed()) {
        if (over)
            b->Release();
        else
            b->Cancel();
    }
    if (Toggle* t = o.GetComponent<Toggle>(); t && over) t->Flip();
    if (Joystick* j = o.GetComponent<Joystick>()) j->Let();
    Deliver(o, Engine::PointerPhase::Up, id, p, p - h.last);
}

}  // namespace engine::desktop
