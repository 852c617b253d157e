/*
 * Schedules L by its registered name at Start; L swaps the two canvases in one step, disabling
 * Loading and enabling Main.
 */
#include "frontend/LoadCanvasAd.h"

namespace game {
namespace {
constexpr float kLoadingTime = 5;
}

void LoadCanvasAd::Describe(ClassInfo<LoadCanvasAd>& c) {
    c.Field("Loading", &LoadCanvasAd::Loading).Field("Main", &LoadCanvasAd::Main);
    c.Op("L", &LoadCanvasAd::L);
}

void LoadCanvasAd::Start() {
    Invoke("L", kLoadingTime);
}

void LoadCanvasAd::L() {
    Loading->enabled = false;
    Main->enabled = true;
}

}  // namespace game
