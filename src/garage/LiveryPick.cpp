/*
 * Hands the gallery a callback that logs the picked path, passes it to the caller's handler and
 * stores it.
 */
#include "garage/LiveryPick.h"

#include "platform/services/Gallery.h"

namespace game {

void PickLiveryImage(const std::string& pathKey, std::function<void(const std::string&)> keep) {
    // Key and handler are captured by value, so the callback needs nothing from this call's stack.
    auto picked = [pathKey, keep = std::move(keep)](const std::string& path) {
        engine::Log::Info("Image path: " + path);
        keep(path);
        Prefs().SetString(pathKey, path);
    };
    engine::Gallery::Permission permission =
        engine::Gallery::PickImage("Select a PNG image", "image/png", std::move(picked));
    engine::Log::Info(std::string("Permission result: ") +
                      engine::Gallery::PermissionName(permission));
}

}  // namespace game
