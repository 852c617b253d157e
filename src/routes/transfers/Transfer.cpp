/*
 * Carries out the steps shared by the transfers: test the body, show the picture, request the
 * load.
 */
#include "routes/transfers/Transfer.h"

#include <string>

namespace game::transfer {
namespace {

bool Arrived(const GameObject& body) {
    return body.CompareTag("Finish");
}

void Load(Target to) {
    // With scene 5 active, Step(-1) loads 4, while Scene(9) loads 9 from anywhere.
    engine::LoadScene(to.relative ? engine::TheEngine().ActiveSceneIndex() + to.index : to.index);
}

}  // namespace

bool Leave(const GameObject& body, const ObjectRef& picture, Target to) {
    // Returning before any change lets callers set the start only when a load was requested.
    if (!Arrived(body)) return false;
    picture->SetActive(true);
    Load(to);
    return true;
}

bool Leave(const GameObject& body, const CanvasRef& picture, Target to) {
    if (!Arrived(body)) return false;
    picture->enabled = true;
    Load(to);
    return true;
}

bool Leave(const GameObject& body, Target to) {
    if (!Arrived(body)) return false;
    Load(to);
    return true;
}

void ReportMissing(const char* transfer, const char* cls) {
    // Only logs; the load already requested is not called off.
    engine::Log::Error(std::string(transfer) + ": no " + cls +
                       " in this scene; the start in the next region is not set");
}

}  // namespace game::transfer
