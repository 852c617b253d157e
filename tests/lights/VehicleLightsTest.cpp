// The truck's pedal-panel lamps against the panel's codes, and the decorative loops of the
// truck, the Tata bus and the van step by step over a whole period.
#include <string>
#include <vector>

#include "VehicleLightScene.h"
#include "game/PedalScriptState.h"
#include "lights/SimpleLights.h"
#include "lights/TruckLights.h"

namespace lightstest {
namespace {

using game::PedalScriptState;

class PedalLampsTest : public VehicleLightScene {};
class LampLoopsTest : public VehicleLightScene {};

// A few physics steps, so that the truck's lamps have been rewritten.
constexpr double kSteps = 0.1;

TEST_F(PedalLampsTest, HeadLedAndReverseLampsShowOnlyForCodeTwo) {
    // The fixture starts every one of these lamps shown; 0 is a fresh start.
    for (int code : {0, 1, 2, 3, 4, -1}) {
        SCOPED_TRACE("code " + std::to_string(code));
        Engine::Get().Reset();
        PedalScriptState::LEDs = code;
        PedalScriptState::HeadLights = code;
        PedalScriptState::RLightType = code;
        Load("pedal_lamps.json");
        // Already at scene start.
        EXPECT_EQ(Shown("Truck/HeadLight"), code == 2);
        EXPECT_EQ(Shown("Truck/Led"), code == 2);
        EXPECT_EQ(Shown("Truck/RiverseLights"), code == 2);
        EXPECT_EQ(Shown("Van/Led"), code == 2);
    }
}

TEST_F(PedalLampsTest, EachLampFollowsItsOwnCode) {
    Load("pedal_lamps.json");
    struct Case {
        int leds, head, gear;
        const char* shown;  // HeadLight, Led, RiverseLights, the single LED
    };
    const Case cases[] = {
        {2, 1, 1, "0101"}, {1, 2, 1, "1000"}, {1, 1, 2, "0010"},
        {2, 2, 2, "1111"}, {1, 1, 1, "0000"}, {2, 0, 0, "0101"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.leds) + " " + std::to_string(c.head) + " " +
                     std::to_string(c.gear));
        PedalScriptState::LEDs = c.leds;
        PedalScriptState::HeadLights = c.head;
        PedalScriptState::RLightType = c.gear;
        Run(kSteps);
        std::string shown =
            Picture("Truck", {"HeadLight", "Led", "RiverseLights"}) + Picture("Van", {"Led"});
        EXPECT_EQ(shown, c.shown);
    }
}

TEST_F(PedalLampsTest, SingleLedFollowsTheButtonAtTheNextFrame) {
    Load("pedal_lamps.json");
    for (int code : {2, 1, 2, 0, 2, 3}) {
        PedalScriptState::LEDs = code;
        Frame();
        EXPECT_EQ(Shown("Van/Led"), code == 2) << code;
    }
}

TEST_F(PedalLampsTest, IndicatorsChangeOnlyTheSideTheCodeNames) {
    // The scene starts the left indicator shown and the right one hidden. Each case runs its
    // codes in order; after each, the left and right indicator as '1' shown, '0' hidden.
    struct Press {
        int code;
        const char* sides;
    };
    const std::vector<std::vector<Press>> cases = {
        {{0, "10"}},                        // nothing pressed yet: as the scene has them
        {{1, "00"}},                        // off
        {{1, "00"}, {2, "10"}, {1, "00"}},  // left, then off
        {{1, "00"}, {3, "01"}, {1, "00"}},  // right, then off
        {{1, "00"}, {4, "11"}, {1, "00"}},  // hazard, then off
        {{1, "00"}, {2, "10"}, {3, "11"}},  // left straight to right: both
        {{1, "00"}, {3, "01"}, {2, "11"}},  // right straight to left: both
        {{1, "00"}, {4, "11"}, {2, "11"}},  // hazard straight to left
        {{1, "00"}, {4, "11"}, {3, "11"}},  // hazard straight to right
        {{2, "10"}},                        // left from the scene's state keeps the right hidden
        {{3, "11"}},                        // right from the scene's state keeps the left
        {{1, "00"}, {2, "10"}, {5, "10"}},  // a code outside 1 to 4 changes neither
        {{1, "00"}, {4, "11"}, {0, "11"}},  // nor does 0
        {{1, "00"}, {2, "10"}, {3, "11"}, {1, "00"}},
    };
    for (size_t n = 0; n < cases.size(); ++n) {
        SCOPED_TRACE("case " + std::to_string(n));
        Engine::Get().Reset();
        engine::SharedState::ResetAll();
        Load("pedal_lamps.json");
        for (const Press& p : cases[n]) {
            PedalScriptState::LeftBlinker = p.code;
            Run(kSteps);
            EXPECT_EQ(Picture("Truck", {"LeftSignal", "RightSignal"}), p.sides) << p.code;
        }
    }
}

TEST_F(PedalLampsTest, BrakeLightsFollowThePedal) {
    // The scene starts the brake lights shown; after each code, whether they are shown.
    struct Press {
        int code;
        bool shown;
    };
    const std::vector<std::vector<Press>> cases = {
        {{0, true}},               // pedal not used yet: as the scene has them
        {{2, false}},              // released
        {{2, false}, {1, true}},   // held
        {{2, false}, {0, false}},  // 0 and other codes keep what they showed
        {{1, true}, {7, true}, {2, false}, {7, false}},
    };
    for (size_t n = 0; n < cases.size(); ++n) {
        SCOPED_TRACE("case " + std::to_string(n));
        Engine::Get().Reset();
        engine::SharedState::ResetAll();
        Load("pedal_lamps.json");
        for (const Press& p : cases[n]) {
            PedalScriptState::Breaks = p.code;
            Run(kSteps);
            EXPECT_EQ(Shown("Truck/BrakeLights"), p.shown) << p.code;
        }
    }
}

TEST_F(PedalLampsTest, CopiesThePanelCodesIntoItsFields) {
    PedalScriptState::LEDs = 2;
    PedalScriptState::HeadLights = 1;
    PedalScriptState::LeftBlinker = 4;
    PedalScriptState::Breaks = 1;
    PedalScriptState::RLightType = 2;
    Load("pedal_lamps.json");
    auto* truck = engine::FindObjectOfType<game::TruckLights>();
    ASSERT_NE(truck, nullptr);
    EXPECT_EQ(truck->L, 2);
    EXPECT_EQ(truck->H, 1);
    EXPECT_EQ(truck->LB, 4);
    EXPECT_EQ(truck->Stops, 1);
    EXPECT_EQ(truck->RL, 2);
    auto* single = engine::FindObjectOfType<game::SimpleLights>();
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(single->L, 2);
}

const std::vector<std::string> kVip = {"VipRed", "VipBlue"};
const std::vector<std::string> kTop = {"ShellTopOne",   "ShellTopTwo",  "ShellTopThree",
                                       "ShellTopFore",  "ShellTopFive", "ShellTopSix",
                                       "ShellTopSeven", "ShellTopEight"};

TEST_F(LampLoopsTest, TruckFlasherRedBlueThenBoth) {
    Load("lamp_loops.json");
    CheckLoop("TruckLightings", "Truck", kVip,
              {
                  {"VipOne", "10", "VipTwo", 0.1},
                  {"VipTwo", "00", "VipThree", 0.1},
                  {"VipThree", "10", "VipFore", 0.1},
                  {"VipFore", "00", "VipFive", 0.1},
                  {"VipFive", "10", "VipSix", 0.1},
                  {"VipSix", "00", "VipSeven", 0.1},
                  {"VipSeven", "01", "VipEight", 0.1},
                  {"VipEight", "00", "VipNine", 0.1},
                  {"VipNine", "01", "VipTen", 0.1},
                  {"VipTen", "00", "VipEleven", 0.1},
                  {"VipEleven", "01", "VipTwelwe", 0.1},
                  {"VipTwelwe", "00", "VipThirteen", 0.1},
                  {"VipThirteen", "11", "VipForteen", 0.1},
                  {"VipForteen", "00", "VipFifteen", 0.1},
                  {"VipFifteen", "11", "VipSixteen", 0.1},
                  {"VipSixteen", "00", "VipSeventeen", 0.1},
                  {"VipSeventeen", "11", "VipEighteen", 0.1},
                  {"VipEighteen", "00", "VipOne", 0.1},
              });
}

TEST_F(LampLoopsTest, TruckTopRowGrowsShrinksAndGrowsBack) {
    // TopNNN and TopFFF both show the last lamp alone, and TopForteen goes straight on to
    // three; F and G both show six.
    Load("lamp_loops.json");
    CheckLoop("TruckLightings", "Truck", kTop,
              {
                  {"TopOne", "10000000", "TopTwo", 0.1},
                  {"TopTwo", "11000000", "Topthree", 0.1},
                  {"Topthree", "11100000", "TopFore", 0.1},
                  {"TopFore", "11110000", "TopFive", 0.1},
                  {"TopFive", "11111000", "TopSix", 0.1},
                  {"TopSix", "11111100", "TopSeven", 0.1},
                  {"TopSeven", "11111110", "TopMMM", 0.1},
                  {"TopMMM", "11111111", "TopEight", 0.1},
                  {"TopEight", "01111111", "TopNine", 0.1},
                  {"TopNine", "00111111", "TopTen", 0.1},
                  {"TopTen", "00011111", "TopEleven", 0.1},
                  {"TopEleven", "00001111", "TopTwelwe", 0.1},
                  {"TopTwelwe", "00000111", "TopThirteen", 0.1},
                  {"TopThirteen", "00000011", "TopNNN", 0.1},
                  {"TopNNN", "00000001", "TopFFF", 0.1},
                  {"TopFFF", "00000001", "TopForteen", 0.1},
                  {"TopForteen", "00000111", "A", 0.1},
                  {"A", "00001111", "B", 0.1},
                  {"B", "00011111", "C", 0.1},
                  {"C", "00111111", "D", 0.1},
                  {"D", "01111111", "E", 0.1},
                  {"E", "11111111", "PP", 0.1},
                  {"PP", "11111110", "F", 0.1},
                  {"F", "11111100", "G", 0.1},
                  {"G", "11111100", "H", 0.1},
                  {"H", "11111000", "I", 0.1},
                  {"I", "11110000", "J", 0.1},
                  {"J", "11100000", "K", 0.1},
                  {"K", "11000000", "TopOne", 0.1},
              });
}

TEST_F(LampLoopsTest, TataBlinksWholeObject) {
    Load("lamp_loops.json");
    CheckLoop("TataLights", "Tata", {"AutoLights"},
              {
                  {"AN", "1", "AF", 0.5},
                  {"AF", "0", "AN", 0.5},
              });
}

TEST_F(LampLoopsTest, TataFiveLampRowWalksThereAndBackThenFlashes) {
    Load("lamp_loops.json");
    CheckLoop("TataLights", "Tata", {"FLone", "FLtwo", "FLthree", "FLfore", "FLfive"},
              {
                  {"Fone", "10000", "Ftwo", 0.1},
                  {"Ftwo", "11000", "Fthree", 0.1},
                  {"Fthree", "11100", "Ffore", 0.1},
                  {"Ffore", "01110", "Ffive", 0.1},
                  {"Ffive", "00111", "Fsix", 0.1},
                  {"Fsix", "00011", "Fseven", 0.1},
                  {"Fseven", "00001", "Feight", 0.1},
                  {"Feight", "00011", "Fnine", 0.1},
                  {"Fnine", "00111", "Ften", 0.1},
                  {"Ften", "01110", "Feleven", 0.1},
                  {"Feleven", "11100", "Ftwelwe", 0.1},
                  {"Ftwelwe", "11000", "Fthirteen", 0.1},
                  {"Fthirteen", "10000", "Fforeteen", 0.1},
                  {"Fforeteen", "11111", "Ffifteen", 0.1},
                  {"Ffifteen", "00000", "Fsixteen", 0.1},
                  {"Fsixteen", "11111", "Fseventeen", 0.1},
                  {"Fseventeen", "00000", "Feighteen", 0.1},
                  {"Feighteen", "11111", "Fnineteen", 0.1},
                  {"Fnineteen", "00000", "Fone", 0.1},
              });
}

TEST_F(LampLoopsTest, TataTenLampRowRunsOneLitLamp) {
    Load("lamp_loops.json");
    const std::vector<std::string> lamps = {"SLone", "SLtwo",   "SLthree", "SLfore", "SLfive",
                                            "SLsix", "SLseven", "SLeight", "SLnine", "SLten"};
    CheckLoop("TataLights", "Tata", lamps,
              {
                  {"Sone", "1000000000", "Stwo", 0.2},
                  {"Stwo", "0100000000", "Sthree", 0.2},
                  {"Sthree", "0010000000", "Sfore", 0.2},
                  {"Sfore", "0001000000", "Sfive", 0.2},
                  {"Sfive", "0000100000", "Ssix", 0.2},
                  {"Ssix", "0000010000", "Sseven", 0.2},
                  {"Sseven", "0000001000", "Seight", 0.2},
                  {"Seight", "0000000100", "Snine", 0.2},
                  {"Snine", "0000000010", "Sten", 0.2},
                  {"Sten", "0000000001", "Sone", 0.2},
              });
}

TEST_F(LampLoopsTest, VanFlashesBlueThenRedWithYellow) {
    Load("lamp_loops.json");
    CheckLoop("VanLigts", "Van", {"B", "R", "Y"},
              {
                  {"One", "101", "Two", 0.1},
                  {"Two", "000", "Three", 0.1},
                  {"Three", "101", "Fore", 0.1},
                  {"Fore", "000", "Five", 0.1},
                  {"Five", "101", "Six", 0.1},
                  {"Six", "000", "Seven", 0.1},
                  {"Seven", "011", "T", 0.1},
                  {"T", "000", "N", 0.1},
                  {"N", "011", "M", 0.1},
                  {"M", "000", "S", 0.1},
                  {"S", "011", "E", 0.1},
                  {"E", "000", "One", 0.1},
              });
}

TEST_F(LampLoopsTest, LoopsKeepOneCallWaitingEachOverALongRun) {
    Load("lamp_loops.json");
    // Two truck loops, three of the Tata bus, one of the van.
    const size_t loops = 6;
    // Checked every second, so that a loop that multiplies stops the test before it swamps it.
    for (int second = 0; second <= 300; ++second) {
        ASSERT_EQ(Engine::Get().scheduler().Pending(), loops) << "after " << second << " s";
        Run(1);
    }
}

}  // namespace
}  // namespace lightstest
