// The rewarded and the interstitial advert: the log lines of every load and show path, the
// reward that changes nothing but the log, and the consent step.
#include <map>
#include <string>
#include <vector>

#include "ServiceScene.h"
#include "platform/engine/Shared.h"
#include "services/FullScreenAd.h"
#include "services/GDPRScript.h"
#include "services/VideoAd.h"

namespace servicetest {
namespace {

using engine::FindObjectOfType;
using game::FullScreenAd;
using game::GDPRScript;
using game::VideoAd;
using testing::ElementsAre;
using testing::IsEmpty;

class AdvertTest : public ServiceScene {};

// Both texts end in the unit id that the first test also compares with _adUnitId, so an id changed
// in the settings must be changed in both places.
const char* const kRewardedLoaded =
    "info: Rewarded ad loaded with response : rewarded stand-in advert for unit "
    "intercity-rewarded-video";
const char* const kInterstitialLoaded =
    "info: Interstitial ad loaded with response : interstitial stand-in advert for unit "
    "intercity-interstitial";

TEST_F(AdvertTest, BothAdvertsLoadWhenTheSceneStartsWithTheirUnitIdsFromTheSettings) {
    Load("menu.json");
    // ElementsAre is strict about order: both loads are announced by the starts, the interstitial
    // first, and both answers follow at the end of the same frame.
    EXPECT_THAT(Take(),
                ElementsAre("info: Loading the interstitial ad.", "info: Loading the rewarded ad.",
                            kInterstitialLoaded, kRewardedLoaded));
    auto* video = FindObjectOfType<VideoAd>();
    auto* full = FindObjectOfType<FullScreenAd>();
    EXPECT_EQ(video->_adUnitId, "intercity-rewarded-video");
    EXPECT_EQ(full->_adUnitId, "intercity-interstitial");
    ASSERT_TRUE(video->rewardedAd && full->interstitialAd);
}

TEST_F(AdvertTest, ALoadErrorIsLoggedAndLeavesNoAdvertSoShowingDoesNothing) {
    // Set before Load(), whose single frame already brings the answers.
    engine::Ads::Current().loadOk = false;
    engine::Ads::Current().loadError = "No fill.";
    Load("menu.json");
    EXPECT_THAT(Take(),
                ElementsAre("info: Loading the interstitial ad.", "info: Loading the rewarded ad.",
                            "error: interstitial ad failed to load an ad with error : No fill.",
                            "error: Rewarded ad failed to load an ad with error : No fill."));
    EXPECT_FALSE(FindObjectOfType<VideoAd>()->rewardedAd);
    EXPECT_FALSE(FindObjectOfType<FullScreenAd>()->interstitialAd);
    // No second try, and a later answer of the SDK changes nothing.
    engine::Ads::Current().loadOk = true;
    // A fresh load here would log a "Loading" line and fail the check below.
    FindObjectOfType<VideoAd>()->ShowRewardedAd();
    FindObjectOfType<FullScreenAd>()->ShowAd();
    Run(1);
    EXPECT_THAT(Take(), ElementsAre("error: Interstitial ad is not ready yet."));
}

// Showing before the load has answered, or when the SDK says the advert cannot be shown: the
// rewarded advert is silent, the interstitial says it is not ready.
TEST_F(AdvertTest, ShowingAnAdvertThatIsNotReadyLogsOnlyTheInterstitialsLine) {
    // Load() would run the first frame itself and the adverts would be ready, so the scene is
    // loaded directly and the frame is run by hand.
    Engine::Get().LoadSceneFile(std::string(INTERCITY_TEST_FIXTURES) + "/services/menu.json", 0);
    lines.clear();
    Engine::Get().AtEndOfFrame([] {
        // Between the starts and the SDK's answers of the first frame.
        FindObjectOfType<VideoAd>()->ShowRewardedAd();
        FindObjectOfType<FullScreenAd>()->ShowAd();
    });
    Frame();
    std::vector<std::string> early = Take();
    EXPECT_EQ(std::count(early.begin(), early.end(), "error: Interstitial ad is not ready yet."),
              1);
    // Two loading lines, one "not ready" line and two loaded lines make five, which leaves no room
    // for a line from the rewarded advert.
    EXPECT_EQ(early.size(), 5u);

    // Both adverts have loaded by now, so this time it is the refusal to show that stops them, not
    // a missing advert.
    engine::Ads::Current().canShow = false;
    FindObjectOfType<VideoAd>()->ShowRewardedAd();
    FindObjectOfType<FullScreenAd>()->ShowAd();
    Run(1);
    EXPECT_THAT(Take(), ElementsAre("error: Interstitial ad is not ready yet."));
}

TEST_F(AdvertTest, TheInterstitialShowsWhenReadyAndStaysHeld) {
    Load("menu.json");
    Take();
    auto* full = FindObjectOfType<FullScreenAd>();
    full->ShowAd();
    Run(1);
    // A reload after showing would add a second line here, so this also checks that none begins.
    EXPECT_THAT(Take(), ElementsAre("info: Showing interstitial ad."));
    EXPECT_TRUE(full->interstitialAd);
}

TEST_F(AdvertTest, WatchingTheRewardedAdvertLogsTheRewardAndChangesNoGameState) {
    Load("menu.json");
    Take();
    engine::Ads::Current().rewardType = "fare";
    engine::Ads::Current().rewardAmount = 2.5;
    std::map<std::string, engine::Value> before;
    // Copies of the values, taken after the scene has started, so that only what the advert does
    // can make a difference.
    for (auto& [name, v] : engine::SharedState::All()) before[name] = v->Get();
    FindObjectOfType<VideoAd>()->ShowRewardedAd();
    Run(1);
    EXPECT_THAT(Take(),
                ElementsAre("info: Rewarded ad rewarded the user. Type: fare, amount: 2.5."));
    for (auto& [name, v] : engine::SharedState::All()) {
        engine::Value now = v->Get();
        EXPECT_TRUE(now.i == before[name].i && now.f == before[name].f && now.s == before[name].s)
            << name;
    }
}

TEST_F(AdvertTest, ALoadReplacesTheHeldAdvertDestroyingTheOldOne) {
    Load("menu.json");
    auto* video = FindObjectOfType<VideoAd>();
    // The test keeps its own pointer to the first advert, to ask it about destroyed() after
    // VideoAd has let go of it.
    engine::Ads::AdvertPtr old = video->rewardedAd;
    ASSERT_TRUE(old);
    video->LoadRewardedAd();
    EXPECT_TRUE(old->destroyed());
    // Between the new load and its answer at the end of the next frame no advert is held.
    EXPECT_FALSE(video->rewardedAd);
    Frame();
    EXPECT_TRUE(video->rewardedAd && video->rewardedAd != old);
}

// The consent step: what the SDK answers, what is logged, whether the form is shown.
struct ConsentCase {
    const char* name;
    const char* updateError;
    bool formAvailable;
    const char* formError;
    bool required;
    // Whether _consentForm is set once the case has run. It is in "not required", where the form
    // loads but is not shown, and in "required", where a fresh form follows the answered one.
    bool formHeld;
    int shown;  // consent forms shown
    std::vector<std::string> log;
};

// Each case ends the step at a later point: the update fails, there is no form, the form fails to
// load, the form loads but is not needed, the form is shown. The two failures log one error each,
// the other cases none.
TEST_F(AdvertTest, TheConsentStepFollowsTheSdksAnswers) {
    const ConsentCase cases[] = {
        {"update error",
         "Network unreachable",
         true,
         "",
         true,
         false,
         0,
         {"error: Network unreachable"}},
        {"no form", "", false, "", true, false, 0, {}},
        {"form load error",
         "",
         true,
         "Form unavailable",
         true,
         false,
         0,
         {"error: Form unavailable"}},
        {"not required", "", true, "", false, true, 0, {}},
        {"required", "", true, "", true, true, 1, {}},
    };
    int shown = 0;
    // Stands in for the user: every card is finished at once, and only consent cards are counted.
    engine::Ads::SetCardShower([&shown](const engine::Ads::Card& card, auto finished) {
        if (card.type == engine::Ads::Card::Type::Consent) ++shown;
        finished(true);
    });
    for (const ConsentCase& c : cases) {
        SCOPED_TRACE(c.name);
        shown = 0;
        // A reference to the shared answers, so the check of consentRequired further down sees
        // what the run has changed, not the value set here.
        engine::Ads::Answers& a = engine::Ads::Current();
        // Back to defaults first, so that no case inherits an answer from the one before.
        a = engine::Ads::Answers{};
        a.consentError = c.updateError;
        a.formAvailable = c.formAvailable;
        a.formError = c.formError;
        a.consentRequired = c.required;
        Load("menu.json");
        Run(1);
        std::vector<std::string> errors;
        // rfind with position 0 matches only at the start of the line. The adverts load in the
        // same frame, and this drops their info lines.
        for (const std::string& l : Take())
            if (l.rfind("error: ", 0) == 0) errors.push_back(l);
        EXPECT_EQ(errors, c.log);
        EXPECT_EQ(static_cast<bool>(FindObjectOfType<GDPRScript>()->_consentForm), c.formHeld);
        // A shown form was answered: consent is no longer required, so the fresh form loaded
        // after its closing is not shown again.
        EXPECT_FALSE(a.consentRequired && c.formHeld);
        EXPECT_EQ(shown, c.shown);
        Engine::Get().UnloadScene();
    }
    // The shower refers to the local counter, so it must not outlive this test.
    engine::Ads::SetCardShower(nullptr);
}

}  // namespace
}  // namespace servicetest
