#include "passengers/Cash.h"

#include <array>

#include "game/Scenes.h"
#include "game/TourSelectState.h"

namespace game {
namespace {

constexpr float kGift = 100;
const char* const kCashBalance = "CashBalance";

// The reward of each tour, by its number; any other number pays nothing.
constexpr std::array<float, 4> kRewards = {0, 100, 300, 200};

float Reward(int tour) {
    return tour >= 0 && tour < static_cast<int>(kRewards.size()) ? kRewards[tour] : 0;
}

}  // namespace

void Cash::Describe(ClassInfo<Cash>& c) {
    c.Field("tour", &Cash::tour);
    c.Op("MissionComplete", &Cash::MissionComplete).Op("GiftBtn", &Cash::GiftBtn);
}

void Cash::Start() {
    CashBalance = Prefs().GetFloat(kCashBalance);
}

void Cash::Update() {
    tour = TourSelectState::Tour;
    CashBalance = Prefs().GetFloat(kCashBalance);
}

// The load takes effect after this frame, so the reward is still paid and stored here.
void Cash::MissionComplete() {
    engine::LoadScene(Scenes::kMainMenu);
    CashBalance += Reward(tour);
    Prefs().SetFloat(kCashBalance, CashBalance);
}

void Cash::GiftBtn() {
    CashBalance += kGift;
    Prefs().SetFloat(kCashBalance, CashBalance);
}

}  // namespace game
