/*
 * Checks an address by its characters, its scheme and the start of its host, then hands it to
 * xdg-open as a child process that a detached thread waits for.
 */
#include "platform/desktop/WebAddress.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cstring>
#include <thread>

#include "platform/engine/Log.h"

extern char** environ;

namespace engine::desktop {

bool IsWebAddress(const std::string& url) {
    std::string lower;
    for (char c : url) {
        // tolower is undefined for negative values, and a signed char above 0x7f would also fail
        // the control character test below.
        auto u = static_cast<unsigned char>(c);
        if (u <= ' ' || u == 0x7f) return false;
        lower += static_cast<char>(std::tolower(u));
    }
    for (const char* scheme : {"http://", "https://"}) {
        size_t n = std::strlen(scheme);
        if (lower.compare(0, n, scheme) == 0)
            return lower.size() > n && lower[n] != '/' && lower[n] != '?' && lower[n] != '#';
    }
    return false;
}

void OpenInBrowser(const std::string& url) {
    if (!IsWebAddress(url)) {
        Log::Info("not opening \"" + url + "\": only http and https addresses are opened");
        return;
    }
    std::string prog = "xdg-open", arg = url;
    char* argv[] = {prog.data(), arg.data(), nullptr};
    pid_t pid = 0;
    int err = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
    if (err != 0) {
        Log::Info("cannot open " + url + ": xdg-open did not start (" + std::strerror(err) + ")");
        return;
    }
    // Reap it without holding up the frame loop.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
}

}  // namespace engine::desktop
