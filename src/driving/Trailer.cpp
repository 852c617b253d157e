/*
 * Copies one object's position onto another each frame, leaving its rotation untouched.
 */
#include "driving/Trailer.h"

namespace game {

void Trailer::Describe(ClassInfo<Trailer>& c) {
    c.Field("Truck", &Trailer::Truck).Field("Tailor", &Trailer::Tailor);
}

void Trailer::Update() {
    Tailor->SetPosition(Truck->position());
}

}  // namespace game
