// The gallery bridge: the player picks one picture. The answer comes later, on the main loop:
// on a phone from the system gallery, on the desktop from the in-game picker, headless from
// what a play script queued (StandIns.h).
#pragma once

#include <functional>
#include <string>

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
