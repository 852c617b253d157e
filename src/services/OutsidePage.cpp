/*
 * Looks up the address under the operation's name on each call, and returns on an empty one before
 * OpenURL is reached.
 */
#include "services/OutsidePage.h"

#include "platform/engine/Log.h"
#include "platform/services/Platform.h"
#include "platform/services/ServiceSettings.h"

namespace game {

void OpenOutsidePage(const std::string& op) {
    std::string url = engine::ServiceSettings::Link(op);
    if (url.empty()) {
        engine::Log::Error("no address for the " + op + " page in the service settings");
        return;
    }
    engine::Application::OpenURL(url);
}

}  // namespace game
