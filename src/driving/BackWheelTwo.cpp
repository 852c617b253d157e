/*
 * Drives a vehicle from values pushed in through ForwardInput and BrakeInput, each held until the
 * next call. Start fetches the body that the speed is measured from. Update brakes first, then
 * measures the speed, and only below topSpeed goes on to torque, wheel models, pitch and the gear
 * step. The brake sound is played and stopped by separate operations, independent of the brake
 * value.
 */
#include "driving/BackWheelTwo.h"

#include "driving/DriveTrain.h"

namespace game {

void BackWheelTwo::Describe(ClassInfo<BackWheelTwo>& c) {
    c.Field("WheelBL", &BackWheelTwo::WheelBL)
        .Field("WheelBR", &BackWheelTwo::WheelBR)
        .Field("WheelFL", &BackWheelTwo::WheelFL)
        .Field("WheelFR", &BackWheelTwo::WheelFR)
        .Field("BL", &BackWheelTwo::BL)
        .Field("BR", &BackWheelTwo::BR)
        .Field("FL", &BackWheelTwo::FL)
        .Field("FR", &BackWheelTwo::FR)
        .Field("BLL", &BackWheelTwo::BLL)
        .Field("BRR", &BackWheelTwo::BRR)
        .Field("BrakeSound", &BackWheelTwo::BrakeSound)
        .Field("topSpeed", &BackWheelTwo::topSpeed)
        .Field("maxTorque", &BackWheelTwo::maxTorque)
        .Field("CurrentSpeed", &BackWheelTwo::CurrentSpeed)
        .Field("MaxBrakeTorque", &BackWheelTwo::MaxBrakeTorque)
        .Field("Brake", &BackWheelTwo::Brake)
        .Field("gearRatio", &BackWheelTwo::gearRatio)
        .Field("pitch", &BackWheelTwo::pitch)
        .Field("gearMinValue", &BackWheelTwo::gearMinValue)
        .Field("gearMaxValue", &BackWheelTwo::gearMaxValue)
        .Field("i", &BackWheelTwo::i)
        .Field("enginePitch", &BackWheelTwo::enginePitch)
        .Field("rb", &BackWheelTwo::rb)
        .Field("Forward", &BackWheelTwo::Forward)
        .Field("centerOfMass", &BackWheelTwo::centerOfMass);
    c.Op("ForwardInput", &BackWheelTwo::ForwardInput)
        .Op("BrakeInput", &BackWheelTwo::BrakeInput)
        .Op("BrakeAudioPlay", &BackWheelTwo::BrakeAudioPlay)
        .Op("BrakeAudioStop", &BackWheelTwo::BrakeAudioStop);
}

void BackWheelTwo::Start() {
    body_ = drive::OwnBody(*this, "BackWheelTwo");
    if (body_) body_->SetCenterOfMass(centerOfMass);
}

void BackWheelTwo::Update() {
    // Comes before the early return below, so the brakes also work at top speed.
    float brakeTorque = MaxBrakeTorque * Brake * engine::TheEngine().deltaTime();
    for (const WheelRef* w : {&WheelBL, &WheelBR, &WheelFL, &WheelFR})
        (*w)->brakeTorque = brakeTorque;
    CurrentSpeed = drive::SpeedKmh(body_);
    // At top speed the last torque stays in effect.
    if (CurrentSpeed >= topSpeed) return;
    // The sign of Forward gives the direction: -0.5 with maxTorque 500 sets -250 on each wheel.
    for (const WheelRef* w : {&WheelBL, &WheelBR, &WheelFL, &WheelFR})
        (*w)->motorTorque = Forward * maxTorque;
    // Each side's models, front ones included, turn with that side's rear wheel.
    for (const ObjectRef* m : {&BL, &FL, &BLL}) drive::Spin(*m, WheelBL);
    for (const ObjectRef* m : {&BR, &FR, &BRR}) drive::Spin(*m, WheelBR);
    // The engine source is optional; without one the pitch is simply not applied.
    if (auto* own = gameObject().GetComponent<AudioSource>()) own->pitch = pitch;
    // Skipped at top speed, so i and pitch then keep their last values.
    drive::Shift(gearRatio, CurrentSpeed, i, gearMinValue, gearMaxValue, pitch);
}

void BackWheelTwo::ForwardInput(float input) {
    Forward = input;
}

void BackWheelTwo::BrakeInput(float input) {
    Brake = input;
}

void BackWheelTwo::BrakeAudioPlay() {
    BrakeSound->Play();
}

void BackWheelTwo::BrakeAudioStop() {
    BrakeSound->Stop();
}

}  // namespace game
