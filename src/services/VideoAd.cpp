/*
 * Keeps at most one rewarded advert: Start loads it, the callback stores it in rewardedAd, and
 * ShowRewardedAd shows it when it is ready. A load clears the old advert first, so the pointer
 * stays null until the new one has arrived without an error.
 */
#include "services/VideoAd.h"

#include "platform/services/ServiceSettings.h"
#include "services/AdLog.h"

namespace game {

namespace Ads = engine::Ads;

VideoAd::VideoAd() : _adUnitId(engine::ServiceSettings::Get().rewardedAdUnitId) {}

void VideoAd::Describe(ClassInfo<VideoAd>& c) {
    c.Field("_adUnitId", &VideoAd::_adUnitId);
    c.Op("LoadRewardedAd", &VideoAd::LoadRewardedAd).Op("ShowRewardedAd", &VideoAd::ShowRewardedAd);
}

void VideoAd::Start() {
    Ads::Initialize([] {});
    LoadRewardedAd();
}

void VideoAd::LoadRewardedAd() {
    if (rewardedAd) {
        // Destroy comes before the pointer is cleared, because the call needs the advert it
        // releases.
        rewardedAd->Destroy();
        rewardedAd = nullptr;
    }
    engine::Log::Info("Loading the rewarded ad.");
    Ads::AdRequest request;
    request.AddKeyword(engine::ServiceSettings::Get().adKeyword);
    Ads::Load(Ads::Kind::Rewarded, _adUnitId, request,
              [this](Ads::AdvertPtr ad, const Ads::AdError* error) {
                  // On failure rewardedAd keeps the null set above, and no retry is started here.
                  if (!ad || error) {
                      engine::Log::Error("Rewarded ad failed to load an ad with error : " +
                                         ErrorText(error));
                      return;
                  }
                  engine::Log::Info("Rewarded ad loaded with response : " +
                                    ResponseText(ad->GetResponseInfo()));
                  rewardedAd = ad;
              });
}

void VideoAd::ShowRewardedAd() {
    // An advert that is not ready makes the button do nothing, without a log line, unlike
    // FullScreenAd::ShowAd.
    if (!rewardedAd || !rewardedAd->CanShowAd()) return;
    rewardedAd->Show([](const Ads::Reward& reward) {
        engine::Log::Info("Rewarded ad rewarded the user. Type: " + reward.type +
                          ", amount: " + AmountText(reward.amount) + ".");
    });
}

}  // namespace game
