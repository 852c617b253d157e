// Opening the web addresses the game asks for in the desktop's browser.
#pragma once

#include <string>

namespace engine::desktop {

// An http or https address with a host and no spaces or control characters: the only kind
// handed to the browser.
bool IsWebAddress(const std::string& url);

// Starts xdg-open on the address (no shell in between); anything else is refused with an
// info line.
void OpenInBrowser(const std::string& url);

}  // namespace engine::desktop
