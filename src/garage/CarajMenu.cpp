/*
 * Switches panels and canvases in answer to buttons, with two steps put off by a timer.
 * AddLiveryBtn leads to A and FinalBtn to F through Invoke, which takes the method as a string,
 * the same one that Describe registers. Update runs apart from this flow and ties the menus to the
 * buses.
 */
#include "garage/CarajMenu.h"

namespace game {
namespace {
constexpr float kApplyImageDelay = 2;
constexpr float kLeaveDelay = 5;
}  // namespace

void CarajMenu::Describe(ClassInfo<CarajMenu>& c) {
    c.Field("Bus1", &CarajMenu::Bus1)
        .Field("Bus1Menu", &CarajMenu::Bus1Menu)
        .Field("Bus2", &CarajMenu::Bus2)
        .Field("Bus2Menu", &CarajMenu::Bus2Menu)
        .Field("ApplyImage", &CarajMenu::ApplyImage)
        .Field("NormalCanvas", &CarajMenu::NormalCanvas)
        .Field("Complete", &CarajMenu::Complete)
        .Field("CompleteBtn", &CarajMenu::CompleteBtn)
        .Field("LoadingText", &CarajMenu::LoadingText);
    c.Op("AddLiveryBtn", &CarajMenu::AddLiveryBtn)
        .Op("A", &CarajMenu::A)
        .Op("CancelBtn", &CarajMenu::CancelBtn)
        .Op("AppyBtn", &CarajMenu::AppyBtn)
        .Op("FinalBtn", &CarajMenu::FinalBtn)
        .Op("F", &CarajMenu::F);
}

// Each bus's menu is there exactly while its bus is.
void CarajMenu::Update() {
    Bus1Menu->SetActive(Bus1->activeSelf());
    Bus2Menu->SetActive(Bus2->activeSelf());
}

void CarajMenu::AddLiveryBtn() {
    Invoke("A", kApplyImageDelay);
}

void CarajMenu::A() {
    ApplyImage->SetActive(true);
}

void CarajMenu::CancelBtn() {
    ApplyImage->SetActive(false);
}

void CarajMenu::AppyBtn() {
    // The canvases' enabled flags change here, while the objects' own active flags stay as they
    // were.
    NormalCanvas->enabled = false;
    Complete->enabled = true;
}

void CarajMenu::FinalBtn() {
    // With the button hidden, it cannot be pressed again during the wait before F.
    CompleteBtn->SetActive(false);
    LoadingText->SetActive(true);
    Invoke("F", kLeaveDelay);
}

void CarajMenu::F() {
    engine::LoadScene(0);
}

}  // namespace game
