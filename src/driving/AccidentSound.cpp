/*
 * Ties the AC sound to the start of a collision, ignoring its details.
 */
#include "driving/AccidentSound.h"

namespace game {

void AccidentSound::Describe(ClassInfo<AccidentSound>& c) {
    c.Field("AC", &AccidentSound::AC);
}

void AccidentSound::OnCollisionEnter(const engine::Collision&) {
    AC->Play();
}

}  // namespace game
