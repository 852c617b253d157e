// What every transfer at a region edge does when the vehicle drives into it: shows the loading
// picture, asks for the neighbouring region and names the start there. The load happens after
// this frame, so the start is still set through the behaviours of this scene.
#pragma once

#include "game/Game.h"

namespace game::transfer {

// Where a transfer leads: a build index, or one above or below the active scene's, since the
// chains of regions sit on consecutive indices.
struct Target {
    int index;
    bool relative;
};
constexpr Target Scene(int index) {
    return {index, false};
}
constexpr Target Step(int by) {
    return {by, true};
}

// The start codes that some transfers write themselves: the open start (CarSelect.CarType and
// GarageScript.BusType alike) and the garage bus's junction start.
inline constexpr int kOpen = 2;
inline constexpr int kJunction = 4;

// When `body` is the vehicle (tagged "Finish"): shows the picture, requests the load and
// answers true. Any other body changes nothing.
bool Leave(const GameObject& body, const ObjectRef& picture, Target to);
bool Leave(const GameObject& body, const CanvasRef& picture, Target to);
// The same without a picture.
bool Leave(const GameObject& body, Target to);

// A region scene without the behaviour its transfers call is a fault of the scene data.
void ReportMissing(const char* transfer, const char* cls);

// Calls `start` on the one behaviour of class T in this scene.
template <class T>
void SetStart(void (T::*start)(), const char* cls, const char* transfer) {
    if (T* b = engine::FindObjectOfType<T>())
        (b->*start)();
    else
        ReportMissing(transfer, cls);
}

}  // namespace game::transfer
