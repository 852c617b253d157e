// The multi-axle vehicle's drive train, driven from the pedal panel: six physics wheels (the
// rear axle at half torque and unbraked) and fourteen wheel models.
#pragma once

#include <vector>

#include "game/Game.h"

namespace game {

class SCBackWheel : public Behaviour {
public:
    int Go = 0, Stops = 0, Come = 0, RL = 0, ES = 0;
    AudioRef Vol;
    ObjectRef BrakeLights, RiverseLights;
    WheelRef WheelFL, WheelFR, ThreeL, ThreeR, BackOne, BackTwo;
    ObjectRef FL, FR, OL, OR, TL, TR, ThL, ThR, BackO, BackT, TOL, TOR, TTL, TTR;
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
    AudioRef EN;
    // Set on the vehicle's body at scene start.
    Vec3 centerOfMass{0, -0.5f, 0};

    void Start() override;
    void Update() override;

    void ENplay();
    void ENStop();

    static void Describe(ClassInfo<SCBackWheel>& c);

private:
    engine::RigidBody* body_ = nullptr;
};

}  // namespace game
