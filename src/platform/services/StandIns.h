// Answers of the platform services that are not on this machine yet (the gallery bridge and
// the advert SDK), as a play script or a setting sets them. The game's bridges read them.
#pragma once

#include <string>

namespace engine {

namespace Gallery {
enum class Permission { Granted, Denied, ShouldAsk };
struct NextPick {
    bool cancel = false;
    bool set = false;  // false: nothing queued, the desktop picker asks the player
    std::string path;
};
void SetNextPick(const NextPick& p);
NextPick TakeNextPick();
void SetPermission(Permission p);
Permission GetPermission();
}  // namespace Gallery

namespace Ads {
struct Answers {
    bool loadOk = true;
    std::string loadError;
    bool canShow = true;
    std::string rewardType = "coins";
    double rewardAmount = 1;
    bool consentRequired =
        false;  // the consent status: required, or not (obtained) once a form closed
    bool formAvailable = false;
    std::string consentError;  // the consent update's error; empty: none
    std::string formError;     // the consent form's load error; empty: none
};
// The first call applies the answers of the service settings (ServiceSettings.h).
Answers& Current();
}  // namespace Ads

}  // namespace engine
