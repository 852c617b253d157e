#include "driving/CameraChoose.h"

#include "game/PedalScriptState.h"

namespace game {
namespace {

using Member = ObjectRef CameraChoose::*;

constexpr int kViews = 8;
constexpr int kWalking = 10;

// One row a view: its set-up, whether the driver model shows, and the camera that draws it.
struct View {
    Member setUp;
    bool driver;
    Member camera;
};
const View kViewTable[kViews] = {
    {&CameraChoose::CameraOne, true, &CameraChoose::Camera},
    {&CameraChoose::CameraTwo, false, &CameraChoose::Camera2},
    {&CameraChoose::CameraThree, false, &CameraChoose::Camera2},
    {&CameraChoose::CameraFore, true, &CameraChoose::Camera2},
    {&CameraChoose::CameraFive, true, &CameraChoose::Camera2},
    {&CameraChoose::CameraSix, true, &CameraChoose::Camera},
    {&CameraChoose::CameraSeven, true, &CameraChoose::Camera},
    {&CameraChoose::CameraEight, true, &CameraChoose::Camera2},
};

bool IsView(int cams) {
    return cams >= 1 && cams <= kViews;
}

}  // namespace

void CameraChoose::Describe(ClassInfo<CameraChoose>& c) {
    c.Field("L", &CameraChoose::L)
        .Field("W", &CameraChoose::W)
        .Field("H", &CameraChoose::H)
        .Field("I", &CameraChoose::I)
        .Field("LB", &CameraChoose::LB)
        .Field("CameraOne", &CameraChoose::CameraOne)
        .Field("CameraTwo", &CameraChoose::CameraTwo)
        .Field("CameraThree", &CameraChoose::CameraThree)
        .Field("CameraFore", &CameraChoose::CameraFore)
        .Field("CameraFive", &CameraChoose::CameraFive)
        .Field("CameraSix", &CameraChoose::CameraSix)
        .Field("CameraSeven", &CameraChoose::CameraSeven)
        .Field("CameraEight", &CameraChoose::CameraEight)
        .Field("Driver", &CameraChoose::Driver)
        .Field("Led", &CameraChoose::Led)
        .Field("Camera", &CameraChoose::Camera)
        .Field("Camera2", &CameraChoose::Camera2)
        .Field("FakeWipers", &CameraChoose::FakeWipers)
        .Field("RealWipers", &CameraChoose::RealWipers)
        .Field("HeadLight", &CameraChoose::HeadLight)
        .Field("InLights", &CameraChoose::InLights)
        .Field("LeftSignal", &CameraChoose::LeftSignal)
        .Field("RightSignal", &CameraChoose::RightSignal);
}

void CameraChoose::Start() {
    // A fresh scene (or one left in walking mode) opens on view 2; the pedal panel's own
    // code is left alone, so the next step copies it again.
    Present(2);
}

void CameraChoose::FixedUpdate() {
    Present(0);
}

void CameraChoose::Present(int startView) {
    Signals();
    Cams = PedalScriptState::CamType;
    if (startView && !IsView(Cams)) Cams = startView;
    L = PedalScriptState::LEDs;
    W = PedalScriptState::Wipers;
    H = PedalScriptState::HeadLights;
    I = PedalScriptState::InLight;
    Lamps();
    ShowView();
}

void CameraChoose::Signals() {
    LB = PedalScriptState::LeftBlinker;
    // One side alone hides the other too, so that switching straight from one side (or from
    // the hazard lights) to the other never leaves both lamps lit.
    switch (LB) {
        case 1:
            LeftSignal->SetActive(false);
            RightSignal->SetActive(false);
            break;
        case 2:
            LeftSignal->SetActive(true);
            RightSignal->SetActive(false);
            break;
        case 3:
            LeftSignal->SetActive(false);
            RightSignal->SetActive(true);
            break;
        case 4:
            LeftSignal->SetActive(true);
            RightSignal->SetActive(true);
            break;
        default:
            break;
    }
}

void CameraChoose::Lamps() {
    InLights->SetActive(I == 2);
    HeadLight->SetActive(H == 2);
    RealWipers->SetActive(W == 2);
    FakeWipers->SetActive(W != 2);
    Led->SetActive(L == 2);
}

void CameraChoose::ShowView() {
    if (Cams == kWalking) {
        // The walker's camera takes over; the two vehicle cameras stay as they were.
        for (const View& v : kViewTable) (this->*v.setUp)->SetActive(false);
        Driver->SetActive(false);
        return;
    }
    if (!IsView(Cams)) return;
    const View& shown = kViewTable[Cams - 1];
    for (const View& v : kViewTable) (this->*v.setUp)->SetActive(&v == &shown);
    Driver->SetActive(shown.driver);
    Camera->SetActive(shown.camera == &CameraChoose::Camera);
    Camera2->SetActive(shown.camera == &CameraChoose::Camera2);
}

}  // namespace game
