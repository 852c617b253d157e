#include "garage/BusSelectBtn.h"

namespace game {

void BusSelectBtn::Describe(ClassInfo<BusSelectBtn>& c) {
    c.Field("Bus1", &BusSelectBtn::Bus1)
        .Field("Bus2", &BusSelectBtn::Bus2)
        .Field("Bus1Btn", &BusSelectBtn::Bus1Btn)
        .Field("Bus2Btn", &BusSelectBtn::Bus2Btn)
        .Field("PlayBtn", &BusSelectBtn::PlayBtn);
    c.Op("RightArrow", &BusSelectBtn::RightArrow).Op("Bus1BtnF", &BusSelectBtn::Bus1BtnF);
}

// The bus shown decides: bus one gives way to bus two, anything else brings bus one back.
void BusSelectBtn::RightArrow() {
    bool toTwo = Bus1->activeSelf();
    Bus1->SetActive(!toTwo);
    Bus1Btn->SetActive(!toTwo);
    Bus2->SetActive(toTwo);
    Bus2Btn->SetActive(toTwo);
}

void BusSelectBtn::Bus1BtnF() {
    PlayBtn->SetActive(true);
}

}  // namespace game
