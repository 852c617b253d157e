// A four-wheel vehicle whose throttle and brake come straight from on-screen controls.
#pragma once

#include <vector>

#include "game/Game.h"

namespace game {

class BackWheelTwo : public Behaviour {
public:
    WheelRef WheelBL, WheelBR, WheelFL, WheelFR;
    ObjectRef BL, BR, FL, FR, BLL, BRR;
    AudioRef BrakeSound;
    float topSpeed = 10;
    float maxTorque = 1;
    float CurrentSpeed = 0;
    float MaxBrakeTorque = 1;
    float Brake = 0;
    std::vector<int> gearRatio;
    float pitch = 0, gearMinValue = 0, gearMaxValue = 0;
    int i = 0;
    float enginePitch = 0;
    BodyRef rb;
    float Forward = 0;
    // Set on the vehicle's body at scene start.
    Vec3 centerOfMass{0, -0.05f, 0.05f};

    void Start() override;
    void Update() override;

    void ForwardInput(float input);
    void BrakeInput(float input);
    void BrakeAudioPlay();
    void BrakeAudioStop();

    static void Describe(ClassInfo<BackWheelTwo>& c);

private:
    engine::RigidBody* body_ = nullptr;
};

}  // namespace game
