/*
 * Copies Keys::Wpr into wpr at the start and on each frame, and switches the wiper object from
 * that copy; an unset Wiper is skipped.
 */
#include "services/RenderTxtCs.h"

#include "driving/Keys.h"

namespace game {

void RenderTxtCs::Describe(ClassInfo<RenderTxtCs>& c) {
    c.Field("wpr", &RenderTxtCs::wpr).Field("Wiper", &RenderTxtCs::Wiper);
}

void RenderTxtCs::Start() {
    Mirror();
}

void RenderTxtCs::Update() {
    Mirror();
}

void RenderTxtCs::Mirror() {
    wpr = Keys::Wpr;
    if (Wiper) Wiper->SetActive(wpr == 2);
}

}  // namespace game
