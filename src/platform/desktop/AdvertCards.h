// The desktop's stand-ins for what the advertising SDK shows over the game: a full-screen
// advert card with a countdown before its close button, a rewarded card that pays once its
// countdown has run out, and the consent form. Drawn with Dear ImGui over everything; they
// answer the advert stand-in (platform/services/Ads.h).
#pragma once

#include <functional>

#include "platform/services/Ads.h"

namespace engine::desktop {

class AdvertCards {
public:
    // `closed` runs once: when the card closes, or for a rewarded card when its countdown has
    // run out (the reward is earned then).
    void Open(const Ads::Card& card, std::function<void(bool finished)> closed);
    // Without an answer beyond "not finished" (the scene changed under it).
    void Close();
    bool IsOpen() const { return open_; }
    // Builds the card; between ImGui::NewFrame and ImGui::Render. `seconds` is the frame's
    // real time.
    void Draw(float width, float height, float seconds);

private:
    void Finish(bool finished);
    void DrawAdvert(bool rewarded, bool& close);
    void DrawConsent(bool& close);

    Ads::Card card_;
    std::function<void(bool)> closed_;
    float left_ = 0;  // s of the countdown
    bool open_ = false;
};

}  // namespace engine::desktop
