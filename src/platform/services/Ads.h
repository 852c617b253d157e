// The advertising SDK with its consent service, as the game uses it: a stand-in of our own that
// never touches the network. Its answers (load or error, can show, consent status, form) come
// from StandIns.h; its callbacks arrive at the end of a frame on the main loop, and only while
// the scene that asked is still current. Showing an advert or the consent form opens the
// desktop's card (SetCardShower); headless, or with no card shower, the advert is watched to
// the end and the form answered at once.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine::Ads {

void Initialize(std::function<void()> done);

struct AdRequest {
    std::set<std::string> keywords;
    void AddKeyword(const std::string& k) { keywords.insert(k); }
};

struct AdError {
    std::string message;
    const std::string& GetMessage() const { return message; }
};

struct ResponseInfo {
    std::string text;
    const std::string& ToString() const { return text; }
};

struct Reward {
    std::string type;
    double amount = 0;
};

enum class Kind { Rewarded, Interstitial };

class Advert {
public:
    Advert(Kind kind, std::string unitId, std::set<std::string> keywords);
    Kind kind() const { return kind_; }
    const std::string& unitId() const { return unitId_; }
    // Null once destroyed.
    const ResponseInfo* GetResponseInfo() const { return destroyed_ ? nullptr : &response_; }
    bool CanShowAd() const;
    // A rewarded advert pays through `rewarded` when it has been watched to the end.
    void Show(std::function<void(const Reward&)> rewarded = {});
    void Destroy() { destroyed_ = true; }
    bool destroyed() const { return destroyed_; }

private:
    Kind kind_;
    std::string unitId_;
    std::set<std::string> keywords_;
    ResponseInfo response_;
    bool destroyed_ = false;
};
using AdvertPtr = std::shared_ptr<Advert>;

// `done` gets the advert, or null and the error. Returns at once.
using LoadDone = std::function<void(AdvertPtr, const AdError*)>;
void Load(Kind kind, const std::string& unitId, const AdRequest& request, LoadDone done);

// The consent service.
struct FormError {
    std::string message;
    const std::string& GetMessage() const { return message; }
};
struct ConsentDebugSettings {
    int debugGeography = 0;  // 1: as if in the region that asks for consent
    std::vector<std::string> testDeviceHashedIds;
};
struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
    ConsentDebugSettings consentDebugSettings;
};
enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

namespace ConsentInformation {
void Update(const ConsentRequestParameters& request, std::function<void(const FormError*)> updated);
bool IsConsentFormAvailable();
ConsentStatus GetConsentStatus();
}  // namespace ConsentInformation

class ConsentForm {
public:
    // `closed` gets null once the player has answered the form.
    void Show(std::function<void(const FormError*)> closed);
};
using ConsentFormPtr = std::shared_ptr<ConsentForm>;
void LoadConsentForm(std::function<void(ConsentFormPtr, const FormError*)> loaded);

// The desktop's cards. `finished` is called once when the card closes: true when the advert
// ran to the end of its countdown (or the form was answered).
struct Card {
    enum class Type { Interstitial, Rewarded, Consent } type = Type::Interstitial;
    std::string unitId;
    Reward reward;
    float seconds = 5;
};
using CardShower = std::function<void(const Card&, std::function<void(bool finished)>)>;
void SetCardShower(CardShower shower);

}  // namespace engine::Ads
