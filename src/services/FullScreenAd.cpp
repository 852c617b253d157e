/*
 * Keeps at most one interstitial advert: Start loads it, the load callback stores it, and ShowAd
 * shows it if it is ready. The interstitialAd pointer is the state they share, and it is null from
 * the start of a load until that load succeeds.
 */
#include "services/FullScreenAd.h"

#include "platform/services/ServiceSettings.h"
#include "services/AdLog.h"

namespace game {

namespace Ads = engine::Ads;

FullScreenAd::FullScreenAd() : _adUnitId(engine::ServiceSettings::Get().interstitialAdUnitId) {}

void FullScreenAd::Describe(ClassInfo<FullScreenAd>& c) {
    c.Field("_adUnitId", &FullScreenAd::_adUnitId);
    c.Op("LoadInterstitialAd", &FullScreenAd::LoadInterstitialAd)
        .Op("ShowAd", &FullScreenAd::ShowAd);
}

void FullScreenAd::Start() {
    Ads::Initialize([] {});
    LoadInterstitialAd();
}

// The old advert is destroyed and dropped before the new request, so a failed load leaves no
// advert, not the previous one.
void FullScreenAd::LoadInterstitialAd() {
    if (interstitialAd) {
        interstitialAd->Destroy();
        interstitialAd = nullptr;
    }
    engine::Log::Info("Loading the interstitial ad.");
    Ads::AdRequest request;
    request.AddKeyword(engine::ServiceSettings::Get().adKeyword);
    Ads::Load(Ads::Kind::Interstitial, _adUnitId, request,
              [this](Ads::AdvertPtr ad, const Ads::AdError* error) {
                  // Either sign of failure ends here, and ErrorText copes with a missing error
                  // object.
                  if (!ad || error) {
                      engine::Log::Error("interstitial ad failed to load an ad with error : " +
                                         ErrorText(error));
                      return;
                  }
                  engine::Log::Info("Interstitial ad loaded with response : " +
                                    ResponseText(ad->GetResponseInfo()));
                  interstitialAd = ad;
              });
}

void FullScreenAd::ShowAd() {
    // CanShowAd is asked as well, since a stored advert may no longer be showable. Showing does
    // not load another; that takes a new LoadInterstitialAd call.
    if (interstitialAd && interstitialAd->CanShowAd()) {
        engine::Log::Info("Showing interstitial ad.");
        interstitialAd->Show();
    } else {
        engine::Log::Error("Interstitial ad is not ready yet.");
    }
}

}  // namespace game
