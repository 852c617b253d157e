// The fare balance, the vehicle unlocks and the cash balance: what each button pays or costs,
// that the store holds the change as soon as the button returns, and how the balances read.
#include <string>

#include "PassengerScene.h"
#include "game/TourSelectState.h"
#include "passengers/Cash.h"
#include "passengers/CompletePanel.h"
#include "passengers/OpenScore.h"
#include "routes/CarSelect.h"
#include "routes/RouteSelect.h"

namespace passengertest {
namespace {

using game::Cash;
using game::CompletePanel;
using game::Prefs;

class EarningsTest : public PassengerScene {
protected:
    void SetUp() override {
        PassengerScene::SetUp();
        Load("earnings.json");
        panel = engine::FindObjectOfType<CompletePanel>();
        cash = engine::FindObjectOfType<Cash>();
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(cash, nullptr);
    }
    // A fare balance as a store of an earlier run holds it, read on the next frame.
    void Stored(float score) {
        Prefs().SetFloat("Score", score);
        Frame();
        ASSERT_FLOAT_EQ(CompletePanel::Money, score);
    }
    std::string Text(const std::string& path) const {
        return Find(path)->GetComponent<engine::Text>()->text;
    }
    CompletePanel* panel = nullptr;
    Cash* cash = nullptr;
};

// The unlock buttons: the price, what is left, and the vehicle unlocked, stored at once.
struct UnlockCase {
    const char* op;
    float balance;
    float left;
    bool bus, van;
};

TEST_F(EarningsTest, AnUnlockNeedsTheWholePriceAndLeavesTheRest) {
    const UnlockCase cases[] = {
        {"BusLocked", 1000, 0, true, false},     {"BusLocked", 999, 999, false, false},
        {"BusLocked", 1500, 500, true, false},   {"VanLocked", 1200, 0, false, true},
        {"VanLocked", 1199, 1199, false, false}, {"VanLocked", 1000, 1000, false, false},
    };
    for (const UnlockCase& c : cases) {
        SCOPED_TRACE(std::string(c.op) + " with " + std::to_string(c.balance));
        Prefs().Clear();
        CompletePanel::Bunlock = 0;
        CompletePanel::Vunlock = 0;
        Find("Canvas/PlayBtn")->SetActive(false);
        Stored(c.balance);
        panel->classInfo()->FindOp(c.op)->call(*panel, {});
        // In the store before any frame reads it back.
        EXPECT_FLOAT_EQ(Prefs().GetFloat("Score"), c.left);
        EXPECT_FLOAT_EQ(CompletePanel::Money, c.left);
        EXPECT_EQ(Prefs().GetInt("BusTwoUnlockType"), c.bus ? 5 : 0);
        EXPECT_EQ(Prefs().GetInt("VanUnlockType"), c.van ? 5 : 0);
        EXPECT_EQ(CompletePanel::Bunlock, c.bus ? 5 : 0);
        EXPECT_EQ(CompletePanel::Vunlock, c.van ? 5 : 0);
        // The carousel offers Play at once after an unlock, and only then.
        EXPECT_EQ(Shown("Canvas/PlayBtn"), c.bus || c.van);
        Frame();
        EXPECT_FLOAT_EQ(CompletePanel::Money, c.left);
    }
}

TEST_F(EarningsTest, UnlocksAreReadBackFromTheStoreAtSceneStart) {
    Prefs().SetInt("BusTwoUnlockType", 5);
    Prefs().SetInt("VanUnlockType", 5);
    Engine::Get().UnloadScene();
    engine::SharedState::ResetAll();  // as after a restart
    Load("earnings.json");
    EXPECT_EQ(CompletePanel::Bunlock, 5);
    EXPECT_EQ(CompletePanel::Vunlock, 5);
    // The carousel's copies follow on the first frame.
    Frame();
    game::CarSelect* carousel = engine::FindObjectOfType<game::CarSelect>();
    ASSERT_NE(carousel, nullptr);
    EXPECT_EQ(carousel->BusUnlock, 5);
    EXPECT_EQ(carousel->VanUnlock, 5);
}

// The completion panel's button: the fare of the route and the balance it leaves.
struct FareCase {
    int route;
    float fare;
};

TEST_F(EarningsTest, TheMainMenuButtonPaysAHundredARoadSegmentAndReturnsToTheMenu) {
    const FareCase cases[] = {
        {182, 300}, {1, 100}, {14, 100}, {12, 700}, {157, 700},
        {131, 500}, {0, 0},   {183, 0},  {-1, 0},
    };
    for (const FareCase& c : cases) {
        SCOPED_TRACE("route " + std::to_string(c.route));
        Prefs().Clear();
        if (Engine::Get().ActiveSceneIndex() != 3) {
            Load("earnings.json");
            panel = engine::FindObjectOfType<CompletePanel>();  // the last one went with its scene
        }
        game::RouteSelect::RouteNumber = c.route;
        Stored(250);
        EXPECT_EQ(Text("Canvas/Fare"), std::to_string(static_cast<int>(c.fare)));
        panel->MainMenuBtn();
        EXPECT_EQ(panel->RN, c.route);
        EXPECT_FLOAT_EQ(Prefs().GetFloat("Score"), 250 + c.fare);
        EXPECT_TRUE(Engine::Get().LoadPending());
        Frame();
        EXPECT_EQ(Engine::Get().ActiveSceneIndex(), 0);
    }
}

TEST_F(EarningsTest, TheBonusAddsFiveThousandAndStoresIt) {
    Stored(12.5f);
    panel->MoneyUp();
    EXPECT_FLOAT_EQ(Prefs().GetFloat("Score"), 5012.5f);
    Frame();
    EXPECT_EQ(Text("Canvas/Fares"), "5012.5");
}

// The tour's completion button: the reward of each tour, stored in the same call as the load.
struct TourCase {
    int tour;
    float reward;
};

TEST_F(EarningsTest, MissionCompletePaysTheTourRewardAndReturnsToTheMenu) {
    const TourCase cases[] = {{0, 0}, {1, 100}, {2, 300}, {3, 200}, {4, 0}};
    for (const TourCase& c : cases) {
        SCOPED_TRACE("tour " + std::to_string(c.tour));
        Prefs().Clear();
        if (Engine::Get().ActiveSceneIndex() != 3) {
            Load("earnings.json");
            cash = engine::FindObjectOfType<Cash>();
        }
        Prefs().SetFloat("CashBalance", 40);
        game::TourSelectState::Tour = c.tour;
        Frame();
        EXPECT_EQ(cash->tour, c.tour);
        cash->MissionComplete();
        EXPECT_TRUE(Engine::Get().LoadPending());
        // No tour: the unchanged balance is stored all the same.
        EXPECT_TRUE(Prefs().Has("CashBalance"));
        EXPECT_FLOAT_EQ(Prefs().GetFloat("CashBalance"), 40 + c.reward);
        EXPECT_FLOAT_EQ(Cash::CashBalance, 40 + c.reward);
        Frame();
        EXPECT_EQ(Engine::Get().ActiveSceneIndex(), 0);
    }
}

TEST_F(EarningsTest, BalancesReadInTheGeneralNumberFormat) {
    const struct {
        float value;
        const char* text;
    } cases[] = {{150, "150"}, {12.5f, "12.5"}, {0, "0"}, {1000000, "1000000"}, {0.25f, "0.25"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Prefs().SetFloat("CashBalance", c.value);
        Prefs().SetFloat("Score", c.value);
        Frame();
        EXPECT_EQ(Text("Canvas/Cash"), c.text);
        EXPECT_FLOAT_EQ(engine::FindObjectOfType<game::OpenScore>()->Score, c.value);
        EXPECT_EQ(Text("Canvas/Fares"), c.text);
    }
}

TEST_F(EarningsTest, TheGiftAddsAHundredToTheCashBalance) {
    Prefs().SetFloat("CashBalance", 50);
    Frame();
    cash->GiftBtn();
    EXPECT_FLOAT_EQ(Prefs().GetFloat("CashBalance"), 150);
    Frame();
    EXPECT_EQ(Text("Canvas/Cash"), "150");
}

}  // namespace
}  // namespace passengertest
