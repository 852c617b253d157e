// The rewarded video advert: loaded when the scene starts, shown from its button; the reward
// is only logged.
#pragma once

#include "game/Game.h"
#include "platform/services/Ads.h"

namespace game {

class VideoAd : public Behaviour {
public:
    std::string _adUnitId;
    engine::Ads::AdvertPtr rewardedAd;

    VideoAd();
    void Start() override;
    void LoadRewardedAd();
    void ShowRewardedAd();  // button

    static void Describe(ClassInfo<VideoAd>& c);
};

}  // namespace game
