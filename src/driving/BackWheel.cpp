/*
 * Drives a vehicle by polling the shared Keys values each frame and turning them into torque,
 * steering, lamps and engine sound. Start fetches the body that the speed is measured from; Update
 * then works through throttle, brake, speed and torque, and ends with the gear step. Two engine
 * sources share the sound, with Visil choosing between them. The operations at the end start, stop
 * or level those sources from outside the frame update.
 */
#include "driving/BackWheel.h"

#include "driving/DriveTrain.h"

namespace game {

namespace {

// What each throttle code does; a code not listed silences the engine and keeps the force.
struct Throttle {
    int code;
    float forward;
    float volume;
};
// The middle number is a factor on maxTorque: 1 drives ahead, 0 applies no force and -1 reverses.
// With maxTorque 500, code 3 gives each wheel -500.
constexpr Throttle kThrottle[] = {
    {1, 1, 0.4f}, {2, 0, 0.2f}, {6, 0, 0.2f}, {3, -1, 0.4f}, {5, 0, 0}};

}  // namespace

void BackWheel::Describe(ClassInfo<BackWheel>& c) {
    c.Field("Go", &BackWheel::Go)
        .Field("Stops", &BackWheel::Stops)
        .Field("RL", &BackWheel::RL)
        .Field("Vol", &BackWheel::Vol)
        .Field("BrakeLights", &BackWheel::BrakeLights)
        .Field("RiverseLights", &BackWheel::RiverseLights)
        .Field("WheelBL", &BackWheel::WheelBL)
        .Field("WheelBR", &BackWheel::WheelBR)
        .Field("WheelFL", &BackWheel::WheelFL)
        .Field("WheelFR", &BackWheel::WheelFR)
        .Field("BL", &BackWheel::BL)
        .Field("BR", &BackWheel::BR)
        .Field("FL", &BackWheel::FL)
        .Field("FR", &BackWheel::FR)
        .Field("topSpeed", &BackWheel::topSpeed)
        .Field("maxTorque", &BackWheel::maxTorque)
        .Field("CurrentSpeed", &BackWheel::CurrentSpeed)
        .Field("MaxBrakeTorque", &BackWheel::MaxBrakeTorque)
        .Field("Brake", &BackWheel::Brake)
        .Field("gearRatio", &BackWheel::gearRatio)
        .Field("pitch", &BackWheel::pitch)
        .Field("gearMinValue", &BackWheel::gearMinValue)
        .Field("gearMaxValue", &BackWheel::gearMaxValue)
        .Field("i", &BackWheel::i)
        .Field("enginePitch", &BackWheel::enginePitch)
        .Field("rb", &BackWheel::rb)
        .Field("Forward", &BackWheel::Forward)
        .Field("EN", &BackWheel::EN)
        .Field("Turbo", &BackWheel::Turbo)
        .Field("Visil", &BackWheel::Visil)
        .Field("centerOfMass", &BackWheel::centerOfMass);
    c.Op("EngStop", &BackWheel::EngStop)
        .Op("ENplay", &BackWheel::ENplay)
        .Op("ENStop", &BackWheel::ENStop)
        .Op("VolSet", &BackWheel::VolSet);
}

// Any value other than 1 selects Turbo.
AudioSource& BackWheel::Selected() const {
    return Visil == 1 ? *EN : *Turbo;
}

void BackWheel::Start() {
    body_ = drive::OwnBody(*this, "BackWheel");
    if (body_) body_->SetCenterOfMass(centerOfMass);
    Visil = Keys::Wisil;
}

void BackWheel::Update() {
    Visil = Keys::Wisil;
    Go = Keys::Acc;
    Stops = Keys::Brk;
    RL = Keys::rl;
    RiverseLights->SetActive(RL == 1);

    float volume = 0;
    for (const Throttle& t : kThrottle) {
        if (t.code != Go) continue;
        Forward = t.forward;
        volume = t.volume;
    }
    // Both are muted first so that a source just deselected does not keep its old volume.
    EN->volume = 0;
    Turbo->volume = 0;
    Selected().volume = volume;

    // Other codes leave both the brake and its lamp as they were.
    if (Stops == 1) {
        Brake = 1;
        BrakeLights->SetActive(true);
    } else if (Stops == 2) {
        Brake = 0;
        BrakeLights->SetActive(false);
    }

    CurrentSpeed = drive::SpeedKmh(body_);
    // Scaled by the frame time: 6000 with Brake 1 gives 100 in a 1/60 s frame.
    float brakeTorque = MaxBrakeTorque * Brake * engine::TheEngine().deltaTime();
    for (const WheelRef* w : {&WheelBL, &WheelBR, &WheelFL, &WheelFR})
        (*w)->brakeTorque = brakeTorque;
    // An axis value of 0.5 steers 15 degrees; full deflection steers 30.
    float steer = engine::Input::GetAxis("Horizontal") * 30.0f;
    WheelFL->steerAngle = steer;
    WheelFR->steerAngle = steer;

    // At exactly topSpeed the torque is already zero; the wheel models and the applied pitch then
    // hold still.
    bool underTop = CurrentSpeed < topSpeed;
    for (const WheelRef* w : {&WheelBL, &WheelBR, &WheelFL, &WheelFR})
        (*w)->motorTorque = underTop ? Forward * maxTorque : 0.0f;
    if (underTop) {
        // The front models follow the driven rear wheels.
        drive::Spin(BL, WheelBL);
        drive::Spin(BR, WheelBR);
        drive::Spin(FL, WheelBL);
        drive::Spin(FR, WheelBR);
        Selected().pitch = pitch;
    }

    // Runs at top speed too, after the pitch was applied, so a pitch changed here is heard from
    // the next frame at the earliest.
    drive::Shift(gearRatio, CurrentSpeed, i, gearMinValue, gearMaxValue, pitch);
}

// Only mutes: the sources keep playing, and the next Update sets the selected volume again. ENStop
// is the one that halts them.
void BackWheel::EngStop() {
    Turbo->volume = 0;
    EN->volume = 0;
}

void BackWheel::ENplay() {
    if (Visil == 1) {
        EN->Play();
        Turbo->Stop();
    } else {
        EN->Stop();
        Turbo->Play();
    }
}

void BackWheel::ENStop() {
    EN->Stop();
    Turbo->Stop();
}

// These levels last until the next Update, which rewrites both volumes.
void BackWheel::VolSet() {
    EN->volume = Visil == 1 ? 0.1f : 0.0f;
    Turbo->volume = Visil == 1 ? 0.0f : 0.1f;
}

}  // namespace game
