/*
 * Polls the pedal panel's shared codes each frame and turns them into lights, engine volume, brake
 * torque, steering and motor torque, in that order. The codes first become Forward (-1, 0 or 1)
 * and Brake (0 or 1), which the torque lines then multiply. A code with no matching case, such as
 * the initial 0, leaves the previous value in place. Gear shifting comes last, once the frame's
 * speed is known.
 */
#include "driving/SCBackWheel.h"

#include "driving/DriveTrain.h"
#include "game/PedalScriptState.h"

namespace game {

void SCBackWheel::Describe(ClassInfo<SCBackWheel>& c) {
    c.Field("Go", &SCBackWheel::Go)
        .Field("Stops", &SCBackWheel::Stops)
        .Field("Come", &SCBackWheel::Come)
        .Field("RL", &SCBackWheel::RL)
        .Field("ES", &SCBackWheel::ES)
        .Field("Vol", &SCBackWheel::Vol)
        .Field("BrakeLights", &SCBackWheel::BrakeLights)
        .Field("RiverseLights", &SCBackWheel::RiverseLights)
        .Field("WheelFL", &SCBackWheel::WheelFL)
        .Field("WheelFR", &SCBackWheel::WheelFR)
        .Field("ThreeL", &SCBackWheel::ThreeL)
        .Field("ThreeR", &SCBackWheel::ThreeR)
        .Field("BackOne", &SCBackWheel::BackOne)
        .Field("BackTwo", &SCBackWheel::BackTwo)
        .Field("FL", &SCBackWheel::FL)
        .Field("FR", &SCBackWheel::FR)
        .Field("OL", &SCBackWheel::OL)
        .Field("OR", &SCBackWheel::OR)
        .Field("TL", &SCBackWheel::TL)
        .Field("TR", &SCBackWheel::TR)
        .Field("ThL", &SCBackWheel::ThL)
        .Field("ThR", &SCBackWheel::ThR)
        .Field("BackO", &SCBackWheel::BackO)
        .Field("BackT", &SCBackWheel::BackT)
        .Field("TOL", &SCBackWheel::TOL)
        .Field("TOR", &SCBackWheel::TOR)
        .Field("TTL", &SCBackWheel::TTL)
        .Field("TTR", &SCBackWheel::TTR)
        .Field("topSpeed", &SCBackWheel::topSpeed)
        .Field("maxTorque", &SCBackWheel::maxTorque)
        .Field("CurrentSpeed", &SCBackWheel::CurrentSpeed)
        .Field("MaxBrakeTorque", &SCBackWheel::MaxBrakeTorque)
        .Field("Brake", &SCBackWheel::Brake)
        .Field("gearRatio", &SCBackWheel::gearRatio)
        .Field("pitch", &SCBackWheel::pitch)
        .Field("gearMinValue", &SCBackWheel::gearMinValue)
        .Field("gearMaxValue", &SCBackWheel::gearMaxValue)
        .Field("i", &SCBackWheel::i)
        .Field("enginePitch", &SCBackWheel::enginePitch)
        .Field("rb", &SCBackWheel::rb)
        .Field("Forward", &SCBackWheel::Forward)
        .Field("EN", &SCBackWheel::EN)
        .Field("centerOfMass", &SCBackWheel::centerOfMass);
    c.Op("ENplay", &SCBackWheel::ENplay).Op("ENStop", &SCBackWheel::ENStop);
}

void SCBackWheel::Start() {
    // The body may be absent, in which case the centre of mass is not set. The default centre is
    // lowered by 0.5, which makes a tall vehicle harder to tip over.
    body_ = drive::OwnBody(*this, "SCBackWheel");
    if (body_) body_->SetCenterOfMass(centerOfMass);
}

void SCBackWheel::Update() {
    // These five fields mirror the shared codes, so values given in the scene data last only until
    // the first Update.
    Go = PedalScriptState::Acceleration;
    Stops = PedalScriptState::Breaks;
    Come = PedalScriptState::Riverse;
    RL = PedalScriptState::RLightType;
    ES = PedalScriptState::ENSound;
    // RL comes from the gear button, not the reverse pedal, so the lights come on as soon as
    // reverse is selected.
    RiverseLights->SetActive(RL == 2);

    // Sets the volume that goes with the pedal; the ES cases below run later and can override it.
    if (Go == 2) {
        Forward = 0;
        Vol->volume = 0.1f;
    } else if (Go == 1) {
        Forward = 1;
        Vol->volume = 0.2f;
    }

    // With neither code set, Brake and the lights stay as the scene data left them.
    if (Stops == 1) {
        Brake = 1;
        BrakeLights->SetActive(true);
    } else if (Stops == 2) {
        Brake = 0;
        BrakeLights->SetActive(false);
    }

    // Reverse shares the Go variable with the accelerator, so the two cannot act together. Neither
    // case touches the volume.
    if (Go == 3)
        Forward = -1;
    else if (Go == 4)
        Forward = 0;

    // Has the last word on volume: with Go at 1 the pedal asks for 0.2, but ES at 4 makes it 0. An
    // ES of 1 has no case, so the pedal's volume stands.
    if (ES == 2)
        Vol->volume = 0.1f;
    else if (ES == 4)
        Vol->volume = 0;
    else if (ES == 3)
        Vol->volume = 0.2f;

    CurrentSpeed = drive::SpeedKmh(body_);
    // The rear axle is never braked.
    float brakeTorque = MaxBrakeTorque * Brake * engine::TheEngine().deltaTime();
    // Written on every frame, zero included, which is what frees the wheels once Brake returns to
    // 0.
    for (const WheelRef* w : {&WheelFL, &WheelFR, &ThreeL, &ThreeR})
        (*w)->brakeTorque = brakeTorque;
    float steer = engine::Input::GetAxis("Horizontal") * 30.0f;
    // Only the front pair steers; an axis value of 0.5 gives an angle of 15.
    WheelFL->steerAngle = steer;
    WheelFR->steerAngle = steer;

    // Reaching topSpeed cuts the motor torque to zero but applies no brake. With maxTorque 100 and
    // Forward -1, four wheels get -100 and the two rear ones -50 each.
    bool underTop = CurrentSpeed < topSpeed;
    float torque = underTop ? Forward * maxTorque : 0.0f;
    for (const WheelRef* w : {&WheelFL, &WheelFR, &ThreeL, &ThreeR}) (*w)->motorTorque = torque;
    BackOne->motorTorque = torque * 0.5f;
    BackTwo->motorTorque = torque * 0.5f;
    if (underTop) {
        drive::Spin(FL, WheelFL);
        drive::Spin(FR, WheelFR);
        // Three models on each side share one physics wheel, so they turn together.
        for (const ObjectRef* m : {&OL, &TL, &ThL}) drive::Spin(*m, ThreeL);
        for (const ObjectRef* m : {&OR, &TR, &ThR}) drive::Spin(*m, ThreeR);
        // The rear models all follow the second axle's left wheel.
        for (const ObjectRef* m : {&BackO, &BackT, &TOL, &TOR, &TTL, &TTR}) drive::Spin(*m, ThreeL);
        // Shift runs after this line, so a pitch it works out is heard from the next frame at the
        // earliest.
        if (auto* own = gameObject().GetComponent<AudioSource>()) own->pitch = pitch;
    }

    // Outside the top speed test, so it runs on every frame with the speed just measured.
    drive::Shift(gearRatio, CurrentSpeed, i, gearMinValue, gearMaxValue, pitch);
}

// Update neither starts nor stops EN; within this class that happens only through ENplay and
// ENStop.
void SCBackWheel::ENplay() {
    EN->Play();
}

void SCBackWheel::ENStop() {
    EN->Stop();
}

}  // namespace game
