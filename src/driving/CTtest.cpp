/*
 * Drives a four-wheel vehicle from input gathered each frame. Update reads steering, throttle and
 * brake, writes them to the wheels, turns the wheel models to match, and last measures the speed
 * and runs the gear shift. The on-screen pedals reach it through ForwardInput and BrakeInput,
 * whose values stay in Forward and Brake until replaced.
 */
#include "driving/CTtest.h"

#include "driving/DriveTrain.h"

namespace game {

void CTtest::Describe(ClassInfo<CTtest>& c) {
    c.Field("WheelFL", &CTtest::WheelFL)
        .Field("WheelFR", &CTtest::WheelFR)
        .Field("WheelBL", &CTtest::WheelBL)
        .Field("WheelBR", &CTtest::WheelBR)
        .Field("FL", &CTtest::FL)
        .Field("FR", &CTtest::FR)
        .Field("BL", &CTtest::BL)
        .Field("BR", &CTtest::BR)
        .Field("topSpeed", &CTtest::topSpeed)
        .Field("maxTorque", &CTtest::maxTorque)
        .Field("CurrentSpeed", &CTtest::CurrentSpeed)
        .Field("MaxBrakeTorque", &CTtest::MaxBrakeTorque)
        .Field("control", &CTtest::control)
        .Field("Forward", &CTtest::Forward)
        .Field("Turn", &CTtest::Turn)
        .Field("Brake", &CTtest::Brake)
        .Field("gearRatio", &CTtest::gearRatio)
        .Field("pitch", &CTtest::pitch)
        .Field("gearMinValue", &CTtest::gearMinValue)
        .Field("gearMaxValue", &CTtest::gearMaxValue)
        .Field("i", &CTtest::i)
        .Field("enginePitch", &CTtest::enginePitch)
        .Field("UI", &CTtest::UI)
        .Field("rb", &CTtest::rb)
        .Field("centerOfMass", &CTtest::centerOfMass);
    c.Op("ForwardInput", &CTtest::ForwardInput).Op("BrakeInput", &CTtest::BrakeInput);
}

// The body is looked up once and kept for Update; without one, the centre of mass is not set.
void CTtest::Start() {
    body_ = drive::OwnBody(*this, "CTtest");
    if (body_) body_->SetCenterOfMass(centerOfMass);
}

void CTtest::Update() {
    float steering = 0;
    // Only 1 selects the axes; any other value means tilt and pedals.
    if (control == 1) {
        Forward = engine::Input::GetAxis("Vertical");
        steering = engine::Input::GetAxis("Horizontal");
        Brake = engine::Input::GetAxis("Jump");
        UI->SetActive(false);
    } else {
        // Forward and Brake come from the on-screen pedals.
        steering = engine::Input::Acceleration().x * engine::TheEngine().deltaTime() * 45.0f;
        UI->SetActive(true);
    }
    // A steering value of 1 turns the front wheels by 45 degrees.
    WheelFL->steerAngle = steering * 45.0f;
    WheelFR->steerAngle = steering * 45.0f;

    // CurrentSpeed was measured at the end of the previous frame.
    if (CurrentSpeed < topSpeed) {
        WheelBL->motorTorque = Forward * maxTorque;
        WheelBR->motorTorque = Forward * maxTorque;
    }
    for (const WheelRef* w : {&WheelFL, &WheelFR, &WheelBL, &WheelBR})
        (*w)->brakeTorque = Brake * MaxBrakeTorque;

    drive::Spin(FL, WheelFL);
    drive::Spin(FR, WheelFR);
    drive::Spin(BL, WheelBL);
    drive::Spin(BR, WheelBR);
    // Comes after Spin because it reads the model's angles back, keeps x and z, and replaces only
    // y: steering 30 with z at 10 gives 20.
    for (auto [model, wheel] : {std::pair{&FR, &WheelFR}, std::pair{&FL, &WheelFL}}) {
        Vec3 e = (*model)->localEulerAngles();
        (*model)->SetLocalEulerAngles(Vec3{e.x, (*wheel)->steerAngle - e.z, e.z});
    }

    CurrentSpeed = drive::SpeedKmh(body_);
    // Set before Shift runs, so a pitch changed there is heard from the next frame.
    if (auto* own = gameObject().GetComponent<AudioSource>()) own->pitch = pitch;
    drive::Shift(gearRatio, CurrentSpeed, i, gearMinValue, gearMaxValue, pitch);
}

// Lasts only while control is not 1, since Update otherwise overwrites Forward from the axis.
void CTtest::ForwardInput(float input) {
    Forward = input;
}

void CTtest::BrakeInput(float input) {
    Brake = input;
}

}  // namespace game
