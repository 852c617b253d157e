/*
 * Picks the per-user folders from environment variables; a value that is unset, empty or not an
 * absolute path gives way to a folder under HOME.
 */
#include "app/DataDir.h"

#include <cstdlib>

namespace app {
namespace {
std::string Home() {
    const char* h = std::getenv("HOME");
    return h && *h ? h : ".";
}
}  // namespace

std::string DefaultDataDir() {
    const char* x = std::getenv("XDG_DATA_HOME");
    return (x && *x == '/' ? std::string(x) : Home() + "/.local/share") + "/intercity";
}

std::string DefaultPicturesDir() {
    const char* x = std::getenv("XDG_PICTURES_DIR");
    return x && *x == '/' ? std::string(x) : Home() + "/Pictures";
}

}  // namespace app
