// The party lights: the four loops step by step over a whole period, the LED-mode group, the
// doors and the DJ set with its music.
#include <string>
#include <vector>

#include "VehicleLightScene.h"
#include "driving/Keys.h"
#include "game/PedalScriptState.h"
#include "platform/ui/Ui.h"

namespace lightstest {
namespace {

using game::PedalScriptState;

class PartyLightsTest : public VehicleLightScene {
protected:
    void PressDJ() {
        auto* button = Find("Canvas/DJButton")->GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr);
        button->Press();
        button->Release();
    }
    engine::AudioSource* Music() {
        return Find("Bus/DJMusic")->GetComponent<engine::AudioSource>();
    }
};

TEST_F(PartyLightsTest, DJChaseRunsOneDarkLamp) {
    Load("party_lights.json");
    CheckLoop("DJLights", "DJ", {"One", "Two", "Three", "Fore", "Five", "Six", "Seven", "Eight"},
              {
                  {"A", "01111111", "B", 0.08},
                  {"B", "10111111", "C", 0.08},
                  {"C", "11011111", "D", 0.08},
                  {"D", "11101111", "E", 0.08},
                  {"E", "11110111", "F", 0.08},
                  {"F", "11111011", "G", 0.08},
                  {"G", "11111101", "H", 0.08},
                  {"H", "11111110", "A", 0.08},
              });
}

TEST_F(PartyLightsTest, TataSweepWalksALitPairThereAndBack) {
    // I and A both show One alone, so that picture lasts two steps; Fore alone at E one.
    Load("party_lights.json");
    CheckLoop("TataDjLights", "TataDj", {"One", "Two", "Three", "Fore"},
              {
                  {"A", "1000", "B", 0.2},
                  {"B", "1100", "C", 0.2},
                  {"C", "0110", "D", 0.2},
                  {"D", "0011", "E", 0.2},
                  {"E", "0001", "F", 0.2},
                  {"F", "0011", "G", 0.2},
                  {"G", "0110", "H", 0.2},
                  {"H", "1100", "I", 0.2},
                  {"I", "1000", "A", 0.2},
              });
}

TEST_F(PartyLightsTest, VanAlternatesRedAndBlue) {
    Load("party_lights.json");
    CheckLoop("VanDj", "VanDj", {"Red", "Blue"},
              {
                  {"A", "10", "B", 0.1},
                  {"B", "01", "A", 0.1},
              });
}

TEST_F(PartyLightsTest, PartLightsFlashFourTimesThenPause) {
    Load("party_lights.json");
    CheckLoop("PrtsLightsAnimation", "Flash", {"Lights"},
              {
                  {"A", "1", "B", 0.08},
                  {"B", "0", "C", 0.08},
                  {"C", "1", "D", 0.08},
                  {"D", "0", "E", 0.08},
                  {"E", "1", "F", 0.08},
                  {"F", "0", "G", 0.08},
                  {"G", "1", "H", 0.08},
                  {"H", "0", "I", 0.08},
                  {"I", "0", "A", 0.5},
              });
}

TEST_F(PartyLightsTest, LoopsKeepOneCallWaitingEachOverALongRun) {
    Load("party_lights.json");
    const size_t loops = 4;
    // Checked every second, so that a loop that multiplies stops the test before it swamps it.
    for (int second = 0; second <= 300; ++second) {
        ASSERT_EQ(Engine::Get().scheduler().Pending(), loops) << "after " << second << " s";
        // The DJ set and the LED mode switching on and off now and then leave the loops alone.
        if (second % 20 == 0) {
            PressDJ();
            game::Keys::LedMod = second % 40 == 0 ? 2 : 1;
        }
        Run(1);
    }
}

TEST_F(PartyLightsTest, PartsLightsShowOnlyInLedMode) {
    // The fixture starts the group shown.
    for (int mode : {0, 1, 2, 3}) {
        SCOPED_TRACE("LedMod " + std::to_string(mode));
        Engine::Get().Reset();
        game::Keys::LedMod = mode;
        Load("party_lights.json");
        EXPECT_EQ(Shown("Parts/Lights"), mode == 2) << "at scene start";
        for (int next : {2, 1, 2, 0}) {
            game::Keys::LedMod = next;
            Frame();
            EXPECT_EQ(Shown("Parts/Lights"), next == 2) << "next frame after " << next;
        }
    }
}

TEST_F(PartyLightsTest, DoorsFollowThePanel) {
    // The fixture starts both door objects shown.
    for (int doors : {0, 1, 2, 3}) {
        SCOPED_TRACE("Doors " + std::to_string(doors));
        Engine::Get().Reset();
        PedalScriptState::Doors = doors;
        Load("party_lights.json");
        EXPECT_EQ(Picture("Bus", {"OpenDoor", "CloseDoor"}), doors == 2 ? "10" : "01");
        PedalScriptState::Doors = doors == 2 ? 1 : 2;
        Frame();
        EXPECT_EQ(Picture("Bus", {"OpenDoor", "CloseDoor"}), doors == 2 ? "01" : "10");
    }
}

TEST_F(PartyLightsTest, DJButtonSwitchesTheSetAndItsMusic) {
    // However the scene starts the set and its music, the first press switches the set the
    // other way and the second brings it back; each switch-on starts the music from the top,
    // even music that was already playing, and each switch-off stops it.
    struct Start {
        bool setOn, musicPlaying;
    };
    for (Start start : {Start{false, false}, Start{true, true}, Start{false, true}}) {
        SCOPED_TRACE(std::string(start.setOn ? "set on" : "set off") +
                     (start.musicPlaying ? ", music playing" : ", music stopped"));
        Engine::Get().Reset();
        Load("party_lights.json");
        Find("Bus/DJOpen")->SetActive(start.setOn);
        Find("Bus/DJClose")->SetActive(!start.setOn);
        if (start.musicPlaying) Music()->Play();
        bool on = start.setOn;
        for (int press = 1; press <= 4; ++press) {
            unsigned plays = Music()->playCount();
            PressDJ();
            on = !on;
            Frame();
            EXPECT_EQ(Picture("Bus", {"DJOpen", "DJClose"}), on ? "10" : "01") << press;
            EXPECT_EQ(Music()->isPlaying(), on) << press;
            EXPECT_EQ(Music()->playCount(), on ? plays + 1 : plays) << press;
        }
    }
}

}  // namespace
}  // namespace lightstest
