#pragma once

#include <string>

namespace app {
// The player's data folder: $XDG_DATA_HOME/intercity, else ~/.local/share/intercity.
std::string DefaultDataDir();
// The player's pictures folder: $XDG_PICTURES_DIR, else ~/Pictures.
std::string DefaultPicturesDir();
}  // namespace app
