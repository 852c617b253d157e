/*
 * Keeps the fare balance and the two unlocks in the preference store and mirrors them in shared
 * state. Update reloads them every frame, and the buttons work on the values read last:
 * MainMenuBtn and MoneyUp add to the balance, while BusLocked and VanLocked spend it through Buy.
 */
#include "passengers/CompletePanel.h"

#include "game/NumberText.h"
#include "game/RouteNetwork.h"
#include "game/Scenes.h"
#include "routes/CarSelect.h"
#include "routes/RouteSelect.h"

namespace game {
namespace {

constexpr int kUnlocked = 5;
constexpr float kFarePerSegment = 100;
constexpr float kBonus = 5000;
constexpr float kBusTwoPrice = 1000;
constexpr float kVanPrice = 1200;

const char* const kScore = "Score";
const char* const kBusTwoUnlock = "BusTwoUnlockType";
const char* const kVanUnlock = "VanUnlockType";

// 100 a road segment of the route's path; nothing for a number that is not a route.
float Fare(int route) {
    // A path of 4 segments pays 100 * 4 = 400.
    return kFarePerSegment * static_cast<float>(RouteNetwork::SegmentCount(route));
}

}  // namespace

void CompletePanel::Describe(ClassInfo<CompletePanel>& c) {
    c.Field("RN", &CompletePanel::RN)
        .Field("MoneyText", &CompletePanel::MoneyText)
        .Field("FareText", &CompletePanel::FareText);
    c.Op("MainMenuBtn", &CompletePanel::MainMenuBtn)
        .Op("MoneyUp", &CompletePanel::MoneyUp)
        .Op("BusLocked", &CompletePanel::BusLocked)
        .Op("VanLocked", &CompletePanel::VanLocked);
}

void CompletePanel::ReadUnlocks() {
    Bunlock = Prefs().GetInt(kBusTwoUnlock);
    Vunlock = Prefs().GetInt(kVanUnlock);
}

void CompletePanel::Start() {
    ReadUnlocks();
}

void CompletePanel::Update() {
    Money = Prefs().GetFloat(kScore);
    ReadUnlocks();
    if (MoneyText) MoneyText->text = NumberText(Money);
    if (FareText) FareText->text = NumberText(Fare(RouteSelect::RouteNumber));
}

void CompletePanel::MainMenuBtn() {
    RN = RouteSelect::RouteNumber;
    // A zero fare skips the store write, but the menu still loads.
    if (float fare = Fare(RN); fare > 0) {
        Money += fare;
        Prefs().SetFloat(kScore, Money);
    }
    engine::LoadScene(Scenes::kMainMenu);
}

void CompletePanel::MoneyUp() {
    Money += kBonus;
    Prefs().SetFloat(kScore, Money);
}

// Takes the price and stores the new balance before the unlock, then tells the carousel if the
// scene has one. A balance equal to the price is enough: 1000 buys the second bus and leaves 0.
void CompletePanel::Buy(float price, Shared<int>& unlock, const char* key) {
    if (Money < price) return;  // too little money: the unlock button stays
    Money -= price;
    Prefs().SetFloat(kScore, Money);
    unlock = kUnlocked;
    Prefs().SetInt(key, kUnlocked);
    if (CarSelect* carousel = engine::FindObjectOfType<CarSelect>()) carousel->Unlocked();
}

void CompletePanel::BusLocked() {
    Buy(kBusTwoPrice, Bunlock, kBusTwoUnlock);
}

void CompletePanel::VanLocked() {
    Buy(kVanPrice, Vunlock, kVanUnlock);
}

}  // namespace game
