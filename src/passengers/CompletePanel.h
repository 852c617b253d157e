// The fare balance and the vehicle unlocks. On the completion panel of a region its button
// pays the fare of the route driven and returns to the menu; in the menu it sells the second
// bus and the van to the carousel. Every change is stored in the step that makes it, since
// each frame reads the balance and the unlocks back from the store.
#pragma once

#include "game/CompletePanelState.h"
#include "game/Game.h"

namespace game {

class CompletePanel : public Behaviour {
public:
    static inline Shared<float>& Money = CompletePanelState::Money;
    static inline Shared<int>& Bunlock = CompletePanelState::Bunlock;
    static inline Shared<int>& Vunlock = CompletePanelState::Vunlock;
    int RN = 0;  // the route number the last MainMenuBtn paid for
    // Where the fare balance and the fare of the route being driven are shown, each refreshed
    // every frame; either may be left unset.
    TextRef MoneyText, FareText;

    void Start() override;
    void Update() override;
    void MainMenuBtn();
    void MoneyUp();
    void BusLocked();
    void VanLocked();

    static void Describe(ClassInfo<CompletePanel>& c);

private:
    void ReadUnlocks();
    // Pays `price` for the vehicle whose unlock is `unlock`, stored under `key`.
    void Buy(float price, Shared<int>& unlock, const char* key);
};

}  // namespace game
