/*
 * On each LateUpdate, copies the position and the rotation of Player onto Navigator, overwriting
 * what Navigator had.
 */
#include "routes/Anavi.h"

namespace game {

void Anavi::Describe(ClassInfo<Anavi>& c) {
    c.Field("Player", &Anavi::Player).Field("Navigator", &Anavi::Navigator);
}

void Anavi::LateUpdate() {
    Navigator->SetPosition(Player->position());
    Navigator->SetEulerAngles(Player->eulerAngles());
}

}  // namespace game
