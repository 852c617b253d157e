/*
 * Copies the shared cash balance into Score every frame and writes it as text, without changing
 * the balance itself.
 */
#include "passengers/OpenScore.h"

#include "game/CashState.h"
#include "game/NumberText.h"

namespace game {

void OpenScore::Describe(ClassInfo<OpenScore>& c) {
    c.Field("Score", &OpenScore::Score).Field("ScreText", &OpenScore::ScreText);
}

void OpenScore::Update() {
    Score = CashState::CashBalance;
    ScreText->text = NumberText(Score);
}

}  // namespace game
