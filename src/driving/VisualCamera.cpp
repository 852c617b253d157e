/*
 * Runs a ring of four timed stops, each placing the camera and scheduling the next by name, so a
 * full round takes 12 seconds. Aiming is separate and happens every frame.
 */
#include "driving/VisualCamera.h"

namespace game {
namespace {
constexpr float kStay = 3;  // s at each point
}

void VisualCamera::Describe(ClassInfo<VisualCamera>& c) {
    c.Field("Camera", &VisualCamera::Camera)
        .Field("One", &VisualCamera::One)
        .Field("Two", &VisualCamera::Two)
        .Field("Three", &VisualCamera::Three)
        .Field("Fore", &VisualCamera::Fore)
        .Field("Car", &VisualCamera::Car);
    // Invoke is given these same names, so a rename has to change both strings.
    c.Op("First", &VisualCamera::First)
        .Op("Second", &VisualCamera::Second)
        .Op("Third", &VisualCamera::Third)
        .Op("Foreth", &VisualCamera::Foreth);
}

void VisualCamera::Start() {
    First();
}

void VisualCamera::Update() {
    // A stop changes only the position, so the view is aimed anew here.
    Camera->LookAt(*Car);
}

void VisualCamera::First() {
    Camera->SetPosition(One->position());
    Invoke("Second", kStay);
}

void VisualCamera::Second() {
    Camera->SetPosition(Two->position());
    Invoke("Third", kStay);
}

void VisualCamera::Third() {
    Camera->SetPosition(Three->position());
    Invoke("Foreth", kStay);
}

void VisualCamera::Foreth() {
    Camera->SetPosition(Fore->position());
    Invoke("First", kStay);
}

}  // namespace game
