// A four-wheel test vehicle, rear-wheel drive, steered by the keyboard axes or by tilt with
// on-screen pedals.
#pragma once

#include <vector>

#include "game/Game.h"

namespace game {

class CTtest : public Behaviour {
public:
    WheelRef WheelFL, WheelFR, WheelBL, WheelBR;
    ObjectRef FL, FR, BL, BR;
    float topSpeed = 10;
    float maxTorque = 1000;
    float CurrentSpeed = 0;
    float MaxBrakeTorque = 2200;
    int control = 0;
    float Forward = 0, Turn = 0, Brake = 0;
    std::vector<int> gearRatio;
    float pitch = 0, gearMinValue = 0, gearMaxValue = 0;
    int i = 0;
    float enginePitch = 0;
    ObjectRef UI;
    BodyRef rb;
    // Set on the vehicle's body at scene start.
    Vec3 centerOfMass{0, -0.05f, 0.05f};

    void Start() override;
    void Update() override;

    void ForwardInput(float input);
    void BrakeInput(float input);

    static void Describe(ClassInfo<CTtest>& c);

private:
    engine::RigidBody* body_ = nullptr;
};

}  // namespace game
