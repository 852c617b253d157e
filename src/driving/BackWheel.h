// The bus's drive train: turns the cabin panel's Keys codes into wheel torque and brake, spins
// the wheel models, switches the brake and reversing lamps and sets the engine sound from the
// speed through the gear table.
#pragma once

#include <vector>

#include "driving/Keys.h"
#include "game/Game.h"

namespace game {

class BackWheel : public Behaviour {
public:
    int Go = 0, Stops = 0, RL = 0;
    AudioRef Vol;
    ObjectRef BrakeLights, RiverseLights;
    WheelRef WheelBL, WheelBR, WheelFL, WheelFR;
    ObjectRef BL, BR, FL, FR;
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
    AudioRef EN, Turbo;
    int Visil = 0;
    // Set on the vehicle's body at scene start; the scene passes the model's own value.
    Vec3 centerOfMass{1.5f, -3.5f, 0};

    void Start() override;
    void Update() override;

    void EngStop();
    void ENplay();
    void ENStop();
    void VolSet();

    static void Describe(ClassInfo<BackWheel>& c);

private:
    AudioSource& Selected() const;
    engine::RigidBody* body_ = nullptr;
};

}  // namespace game
