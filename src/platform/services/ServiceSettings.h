// The platform services' settings: the advert unit ids, the keyword of every ad request, the
// consent step's test device, how long a desktop advert card counts down, the outside pages'
// addresses and the advert stand-in's answers. They live in "services.json" of the assets
// folder (or the file INTERCITY_SERVICES names), so that a build for the shop changes data,
// not behaviours.
#pragma once

#include <map>
#include <string>

namespace engine::ServiceSettings {

struct Values {
    std::string rewardedAdUnitId, interstitialAdUnitId, adKeyword, testDeviceHashedId;
    float advertSeconds = 5;                   // s, the desktop cards' countdown
    std::map<std::string, std::string> links;  // operation name -> https address
};

// Read at the first call; a missing or bad file gives one error line and empty values.
const Values& Get();
// The address for a link operation, "" when the settings hold none.
std::string Link(const std::string& name);
// Reads the settings again at the next Get (tests, another assets folder).
void Forget();

}  // namespace engine::ServiceSettings
