// Platform services the game asks for: network reachability, opening a web address and
// quitting. Headless they only record what was asked; the desktop backend acts on it too.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

namespace Network {
enum class Reachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };
Reachability Reach();
void SetReach(Reachability r);
}  // namespace Network

namespace Application {
// Web addresses the game asked to open, oldest first.
void OpenURL(const std::string& url);
const std::vector<std::string>& OpenedUrls();
void Quit();
bool QuitRequested();
// The desktop backend opens addresses and ends the loop through these.
void SetUrlOpener(std::function<void(const std::string&)> fn);
void Reset();
}  // namespace Application

}  // namespace engine
