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
    int rewardAmount = 1;
    bool consentRequired = false;
    bool formAvailable = false;
};
Answers& Current();
}  // namespace Ads

}  // namespace engine
