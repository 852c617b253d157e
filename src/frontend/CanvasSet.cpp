/*
 * A single timer set at the start swaps two canvases by their enabled flags; running B again
 * changes nothing.
 */
#include "frontend/CanvasSet.h"

namespace game {
namespace {
constexpr float kLoadingTime = 3;
}

void CanvasSet::Describe(ClassInfo<CanvasSet>& c) {
    c.Field("Loading", &CanvasSet::Loading).Field("Control", &CanvasSet::Control);
    c.Op("B", &CanvasSet::B);
}

void CanvasSet::Start() {
    Invoke("B", kLoadingTime);
}

void CanvasSet::B() {
    Loading->enabled = false;
    Control->enabled = true;
}

}  // namespace game
