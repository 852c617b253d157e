/*
 * Keeps the reachability value and the application's requests in process-wide state, which the
 * setters change and the getters read back. Nothing here acts on a request except the opener, if
 * one is set.
 */
#include "platform/services/Platform.h"

namespace engine {

namespace Network {
namespace {
Reachability gReach = Reachability::ViaLocalAreaNetwork;
}
Reachability Reach() {
    return gReach;
}
void SetReach(Reachability r) {
    gReach = r;
}
}  // namespace Network

namespace Application {
namespace {
struct State {
    std::vector<std::string> opened;
    bool quit = false;
    std::function<void(const std::string&)> opener;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

void OpenURL(const std::string& url) {
    // Recorded before the opener runs, so the list has the address with or without one.
    S().opened.push_back(url);
    if (S().opener) S().opener(url);
}
const std::vector<std::string>& OpenedUrls() {
    return S().opened;
}
void Quit() {
    S().quit = true;
}
bool QuitRequested() {
    return S().quit;
}
void SetUrlOpener(std::function<void(const std::string&)> fn) {
    S().opener = std::move(fn);
}
// Clears the record and the quit request but carries the opener over, since the backend that set
// it is still running.
void Reset() {
    auto opener = S().opener;
    S() = State{};
    S().opener = opener;
}
}  // namespace Application

}  // namespace engine
