/*
 * Copies the pose in LateUpdate because a copy made in Update could miss movement made later that
 * frame.
 */
#include "driving/InsideCamaraScript.h"

namespace game {

void InsideCamaraScript::Describe(ClassInfo<InsideCamaraScript>& c) {
    c.Field("Player", &InsideCamaraScript::Player).Field("Camera", &InsideCamaraScript::Camera);
}

void InsideCamaraScript::LateUpdate() {
    Camera->SetPosition(Player->position());
    Camera->SetEulerAngles(Player->eulerAngles());
}

}  // namespace game
