#include "lights/TruckLights.h"

namespace game {

namespace {
enum class Side { Keep, Show, Hide };

// What each indicator code does to the two sides. A side the code does not name keeps what it
// showed, so going from left straight to right lights both until the indicators are switched
// off; 0 (no indicator pressed yet) and any other code leave both as the scene has them.
struct Indicator {
    int code;
    Side left, right;
};
const Indicator kIndicators[] = {
    {1, Side::Hide, Side::Hide},  // off
    {2, Side::Show, Side::Keep},  // left
    {3, Side::Keep, Side::Show},  // right
    {4, Side::Show, Side::Show},  // hazard
};

void Apply(ObjectRef& lamp, Side s) {
    if (s != Side::Keep) lamp->SetActive(s == Side::Show);
}
}  // namespace

void TruckLights::Describe(ClassInfo<TruckLights>& c) {
    c.Field("L", &TruckLights::L);
    c.Field("H", &TruckLights::H);
    c.Field("LB", &TruckLights::LB);
    c.Field("Stops", &TruckLights::Stops);
    c.Field("RL", &TruckLights::RL);
    c.Field("BrakeLights", &TruckLights::BrakeLights);
    c.Field("RiverseLights", &TruckLights::RiverseLights);
    c.Field("LeftSignal", &TruckLights::LeftSignal);
    c.Field("RightSignal", &TruckLights::RightSignal);
    c.Field("HeadLight", &TruckLights::HeadLight);
    c.Field("Led", &TruckLights::Led);
}

void TruckLights::Start() {
    Mirror();
}

void TruckLights::FixedUpdate() {
    Mirror();
}

void TruckLights::Mirror() {
    L = PedalScriptState::LEDs;
    H = PedalScriptState::HeadLights;
    LB = PedalScriptState::LeftBlinker;
    Stops = PedalScriptState::Breaks;
    RL = PedalScriptState::RLightType;

    for (const Indicator& i : kIndicators) {
        if (LB != i.code) continue;
        Apply(LeftSignal, i.left);
        Apply(RightSignal, i.right);
    }

    HeadLight->SetActive(H == 2);
    Led->SetActive(L == 2);
    RiverseLights->SetActive(RL == 2);

    // The pedal's press and release set the brake lights; 0 (pedal not used yet) leaves them.
    if (Stops == 1) BrakeLights->SetActive(true);
    if (Stops == 2) BrakeLights->SetActive(false);
}

}  // namespace game
