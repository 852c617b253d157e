// The add-livery button that every vehicle's garage shares: the gallery is asked for a PNG
// picture and the permission it answers is logged; once the player has picked one, its path
// is logged, kept by the vehicle and written under the vehicle's path key.
#pragma once

#include <functional>
#include <string>

#include "game/Game.h"

namespace game {

// `keep` gets the picked path after it is logged; the path is stored whatever `keep` does.
void PickLiveryImage(const std::string& pathKey, std::function<void(const std::string&)> keep);

// The path kept in shared state (`BusOneLivery.APath`, `BusOnegaraj.PaintPath`, ...).
inline void PickLiveryImage(Shared<std::string>& path, const std::string& pathKey) {
    PickLiveryImage(pathKey, [&path](const std::string& p) { path = p; });
}

// The path kept in a field of `self`, set only while `self` is one of the scene's behaviours
// (the bridge drops an answer once the scene that asked has gone).
template <class T>
void PickLiveryImage(T& self, std::string T::*path, const std::string& pathKey) {
    T* who = &self;
    PickLiveryImage(pathKey, [who, path](const std::string& p) {
        engine::Scene* scene = engine::TheEngine().scene();
        if (!scene) return;
        for (Behaviour* b : scene->behaviours)
            if (b == who && dynamic_cast<T*>(b)) who->*path = p;
    });
}

}  // namespace game
