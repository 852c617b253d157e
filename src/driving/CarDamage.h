// Dents the vehicle's body where it hits something: vertices near the point of impact are
// pushed in, less with distance, bent towards the vehicle's vertical centre line. R restores
// the shapes the scene started with.
#pragma once

#include <array>
#include <vector>

#include "game/Game.h"

namespace game {

class CarDamage : public Behaviour {
public:
    float maxMoveDelta = 1.0f;
    float maxCollisionStrength = 50.0f;
    float YforceDamp = 0.1f;
    float demolutionRange = 0.5f;
    float impactDirManipulator = 0;
    std::vector<RendererRef> MeshList;
    std::vector<RendererRef> meshfilters;
    float sqrDemRange = 0;
    std::vector<std::vector<Vec3>> originalMeshData;
    int i = 0;

    void Start() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    // Dents every mesh around `point` (world space) by `force`, 0 to 1.
    void OnMeshForce(const Vec3& point, float force);
    // The same with the point in the first three components and the force in the fourth.
    void OnMeshForce(const std::array<float, 4>& pointAndForce);
    void Repair();

    static void Describe(ClassInfo<CarDamage>& c);
};

}  // namespace game
