// The interstitial (full-screen) advert: loaded when the scene starts, shown from a button or a
// scene event.
#pragma once

#include "game/Game.h"
#include "platform/services/Ads.h"

namespace game {

class FullScreenAd : public Behaviour {
public:
    std::string _adUnitId;
    engine::Ads::AdvertPtr interstitialAd;

    FullScreenAd();
    void Start() override;
    void LoadInterstitialAd();
    void ShowAd();  // button or scene event

    static void Describe(ClassInfo<FullScreenAd>& c);
};

}  // namespace game
