// The cash balance that the city tours pay into. The tour's completion button returns to the
// menu and pays the tour's reward; the balance is stored in the step that changes it, since
// each frame reads it back from the store.
#pragma once

#include "game/CashState.h"
#include "game/Game.h"

namespace game {

class Cash : public Behaviour {
public:
    static inline Shared<float>& CashBalance = CashState::CashBalance;
    int tour = 0;  // copy of the tour being driven: 0 none, 1 to 3 a tour

    void Start() override;
    void Update() override;
    void MissionComplete();
    void GiftBtn();

    static void Describe(ClassInfo<Cash>& c);
};

}  // namespace game
