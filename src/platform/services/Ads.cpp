/*
 * Answers advert and consent requests from the settings in Current(), in two ways. Plain answers
 * go through Later, while anything shown to the player goes through Present, which uses the
 * installed card shower or finishes by itself. Both remember the scene that asked and drop the
 * callback if another is current by the end of the frame, so callers cannot count on being called
 * back.
 */
#include "platform/services/Ads.h"

#include "platform/engine/Engine.h"
#include "platform/services/ServiceSettings.h"
#include "platform/services/StandIns.h"

namespace engine::Ads {
namespace {

// Built on first use, so it can be set during static initialisation; empty until SetCardShower
// fills it.
CardShower& Shower() {
    static CardShower s;
    return s;
}

// A callback of the SDK: at the end of the frame, and never after the scene that asked has gone.
void Later(std::function<void()> fn) {
    // Only compared, never dereferenced, so it may outlive the scene. With no current scene the
    // callback is dropped.
    Scene* asked = Engine::Get().scene();
    Engine::Get().AtEndOfFrame([asked, fn = std::move(fn)] {
        if (asked && Engine::Get().scene() == asked) fn();
    });
}

// The card on the desktop, or at once: `finished` runs on the main loop in either case.
void Present(const Card& card, std::function<void(bool)> finished) {
    if (!Shower()) {
        Later([finished] { finished(true); });
        return;
    }
    // Taken before the card opens: a scene change while it is up cancels the callback.
    Scene* asked = Engine::Get().scene();
    Shower()(card, [asked, finished](bool done) {
        Engine::Get().AtEndOfFrame([asked, finished, done] {
            if (asked && Engine::Get().scene() == asked) finished(done);
        });
    });
}

}  // namespace

void Initialize(std::function<void()> done) {
    if (done) Later(std::move(done));
}

Advert::Advert(Kind kind, std::string unitId, std::set<std::string> keywords)
    : kind_(kind), unitId_(std::move(unitId)), keywords_(std::move(keywords)) {
    // Reads the member, since the parameter has already been moved from.
    response_.text = std::string(kind == Kind::Rewarded ? "rewarded" : "interstitial") +
                     " stand-in advert for unit " + unitId_;
}

bool Advert::CanShowAd() const {
    return !destroyed_ && Current().canShow;
}

// The callback holds a copy of the card and not the advert, so the advert may be destroyed or
// released while the card is up and the reward, fixed here, is still paid.
void Advert::Show(std::function<void(const Reward&)> rewarded) {
    if (destroyed_) return;
    Card card;
    card.type = kind_ == Kind::Rewarded ? Card::Type::Rewarded : Card::Type::Interstitial;
    card.unitId = unitId_;
    card.reward = {Current().rewardType, Current().rewardAmount};
    card.seconds = ServiceSettings::Get().advertSeconds;
    Present(card, [card, rewarded = std::move(rewarded)](bool watched) {
        if (watched && rewarded && card.type == Card::Type::Rewarded) rewarded(card.reward);
    });
}

// The outcome is settled now and delivered later; an empty unit id fails even when loadOk is set.
// The error pointer is valid only during the call to `done`, which must not be empty.
void Load(Kind kind, const std::string& unitId, const AdRequest& request, LoadDone done) {
    const Answers& a = Current();
    AdError error;
    if (unitId.empty())
        error.message = "no ad unit id";
    else if (!a.loadOk)
        error.message = a.loadError;
    bool ok = unitId.empty() ? false : a.loadOk;
    AdvertPtr ad = ok ? std::make_shared<Advert>(kind, unitId, request.keywords) : nullptr;
    Later([done = std::move(done), ad, error, ok] {
        if (ok)
            done(ad, nullptr);
        else
            done(nullptr, &error);
    });
}

namespace ConsentInformation {
// The request's parameters are ignored; an empty message means success.
void Update(const ConsentRequestParameters&, std::function<void(const FormError*)> updated) {
    FormError error{Current().consentError};
    Later([updated = std::move(updated), error] {
        updated(error.message.empty() ? nullptr : &error);
    });
}
bool IsConsentFormAvailable() {
    return Current().formAvailable;
}
ConsentStatus GetConsentStatus() {
    return Current().consentRequired ? ConsentStatus::Required : ConsentStatus::NotRequired;
}
}  // namespace ConsentInformation

// Consent stays required until this callback runs, so a scene change before then leaves it so.
void ConsentForm::Show(std::function<void(const FormError*)> closed) {
    Card card;
    card.type = Card::Type::Consent;
    card.seconds = 0;
    Present(card, [closed = std::move(closed)](bool) {
        // The player has answered: the status is no longer "required".
        Current().consentRequired = false;
        closed(nullptr);
    });
}

// Unlike Load, this creates its object only on delivery.
void LoadConsentForm(std::function<void(ConsentFormPtr, const FormError*)> loaded) {
    FormError error{Current().formError};
    Later([loaded = std::move(loaded), error] {
        if (error.message.empty())
            loaded(std::make_shared<ConsentForm>(), nullptr);
        else
            loaded(nullptr, &error);
    });
}

// An empty function brings back the immediate finish in Present.
void SetCardShower(CardShower shower) {
    Shower() = std::move(shower);
}

}  // namespace engine::Ads
