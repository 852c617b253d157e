// The gallery bridge: the player picks one picture. The answer comes later, on the main loop:
// on a phone from the system gallery, on the desktop from the in-game picker, headless from
// what a play script queued (StandIns.h).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/services/StandIns.h"

namespace engine::Gallery {

using Picked = std::function<void(const std::string& path)>;

// Asks for one picture of `mimeType` under `title` and returns the permission at once.
// `picked` gets the picture's file path at the end of a later frame; it is never called when
// the player cancels, when the permission is not granted, when a newer request replaced this
// one, or when the scene that asked has gone by then.
Permission PickImage(const std::string& title, const std::string& mimeType, Picked picked);

// The permission's name for the log: "Granted", "Denied" or "ShouldAsk".
const char* PermissionName(Permission p);

// Saving a picture into an album (a folder of the pictures folder) under a file name. The
// call returns the permission at once; with it granted the picture (24-bit RGB, rows from the
// top) is written as PNG to a temporary file beside the target and renamed into place, so a
// failed save never leaves half a picture under the name. `saved` gets the outcome and the
// file's path at the end of the frame, while the scene that asked lasts; a failure also writes
// one error line saying why. Without the permission nothing is written and `saved` is not called.
using Saved = std::function<void(bool success, const std::string& path)>;
Permission SaveImageToGallery(const std::vector<std::uint8_t>& rgb, int width, int height,
                              const std::string& album, const std::string& fileName, Saved saved);
// The folder that holds the albums: the command line's pictures folder.
void SetPicturesDir(const std::string& dir);
const std::string& PicturesDir();

// The desktop's picker: shown each request that finds no queued answer, it ends the request
// with Answer or Cancel. With none set (headless) such a request ends unanswered.
struct Request {
    std::string title, mimeType;
};
using Picker = std::function<void(const Request&)>;
void SetPicker(Picker picker);
bool Waiting();
void Answer(const std::string& path);
void Cancel();

}  // namespace engine::Gallery
