// Builds a scene from its JSON file (and the prefab files it names). Every fault - bad JSON,
// an unknown class, field, operation or key, a missing object, a value of the wrong type - is
// a SceneError naming the file, line and column; nothing is half loaded.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/Scene.h"

namespace engine {

class Engine;

namespace SceneLoader {
std::unique_ptr<Scene> Load(const std::string& path, const Engine& engine);
// From text, for tests; prefabs and assets are still read relative to the engine's assets.
std::unique_ptr<Scene> LoadText(const std::string& text, const std::string& name,
                                const Engine& engine);
}  // namespace SceneLoader

}  // namespace engine
