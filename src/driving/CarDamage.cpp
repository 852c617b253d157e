#include "driving/CarDamage.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace game {

namespace {

// Turns direction a towards b by the fraction t of the angle between them; the length does
// not matter to the caller.
Vec3 Slerp(const Vec3& a, const Vec3& b, float t) {
    Vec3 from = a.Normalized(), to = b.Normalized();
    if (from == Vec3{} || to == Vec3{}) return engine::Lerp(a, b, t);
    float cosAngle = std::clamp(engine::Dot(from, to), -1.0f, 1.0f);
    float angle = std::acos(cosAngle);
    if (angle < 1e-5f) return engine::Lerp(from, to, t);
    Vec3 axis = engine::Cross(from, to);
    if (axis.Length() < 1e-6f) {
        // Opposite directions: any perpendicular turns the one into the other.
        axis = engine::Cross(from, std::fabs(from.x) < 0.9f ? Vec3::Right() : Vec3::Up());
    }
    return engine::Quat::AxisAngle(axis, angle * t * 180.0f / 3.14159265f) * from;
}

}  // namespace

void CarDamage::Describe(ClassInfo<CarDamage>& c) {
    c.Field("maxMoveDelta", &CarDamage::maxMoveDelta)
        .Field("maxCollisionStrength", &CarDamage::maxCollisionStrength)
        .Field("YforceDamp", &CarDamage::YforceDamp)
        .Field("demolutionRange", &CarDamage::demolutionRange)
        .Field("impactDirManipulator", &CarDamage::impactDirManipulator)
        .Field("MeshList", &CarDamage::MeshList)
        .Field("meshfilters", &CarDamage::meshfilters)
        .Field("sqrDemRange", &CarDamage::sqrDemRange)
        .Field("i", &CarDamage::i);
    c.Op("Repair", &CarDamage::Repair);
}

void CarDamage::Start() {
    meshfilters.clear();
    if (!MeshList.empty()) {
        meshfilters = MeshList;
    } else {
        std::vector<engine::MeshRenderer*> found;
        gameObject().GetComponentsInChildren(found);
        for (auto* r : found) meshfilters.emplace_back(r);
    }
    // A holder without a mesh cannot be dented; drop it so the copies line up with the rest.
    auto unusable = [this](const RendererRef& r) {
        if (r && r->mesh) return false;
        engine::Log::Error("CarDamage on \"" + gameObject().name +
                           "\": a mesh to dent has no mesh renderer or no mesh; it is left out");
        return true;
    };
    meshfilters.erase(std::remove_if(meshfilters.begin(), meshfilters.end(), unusable),
                      meshfilters.end());
    // Each renderer dents its own copy, so that models sharing a mesh do not dent together.
    for (RendererRef& r : meshfilters) {
        if (r->mesh.use_count() > 1) r->mesh = std::make_shared<engine::Mesh>(*r->mesh);
    }

    sqrDemRange = demolutionRange * demolutionRange;
    originalMeshData.assign(meshfilters.size(), {});
    for (i = 0; i < static_cast<int>(meshfilters.size()); ++i)
        originalMeshData[i] = meshfilters[i]->mesh->vertices;
}

void CarDamage::Update() {
    if (engine::Input::GetKeyDown("R")) Repair();
}

void CarDamage::OnCollisionEnter(const engine::Collision& collision) {
    if (collision.contacts.empty()) return;
    const engine::ContactPoint& contact = collision.contacts.front();
    Vec3 v = collision.relativeVelocity;
    v.y *= YforceDamp;
    Vec3 toCentre = gameObject().position() - contact.point;
    // The impact speed, weighted by how squarely the contact faces the vehicle's centre.
    float strength = v.Length() * engine::Dot(contact.normal, toCentre.Normalized());
    float force = maxCollisionStrength > 0 ? strength / maxCollisionStrength : 0.0f;
    OnMeshForce(contact.point, std::clamp(force, 0.0f, 1.0f));
}

void CarDamage::OnMeshForce(const Vec3& point, float force) {
    force = std::clamp(force, 0.0f, 1.0f);
    if (sqrDemRange <= 0) return;
    const GameObject& vehicle = gameObject();
    Vec3 scale = vehicle.localScale();
    Vec3 centre = vehicle.position();
    engine::Quat toVehicle = vehicle.rotation().Inverse();
    for (RendererRef& m : meshfilters) {
        std::vector<Vec3> vertices = m->mesh->vertices;
        Vec3 meshPosition = m->gameObject().position();
        engine::Quat meshRotation = m->gameObject().rotation();
        for (Vec3& p : vertices) {
            Vec3 world = meshPosition + meshRotation * engine::Scale(p, scale);
            Vec3 away = world - point;
            Vec3 inward = centre - world;
            inward.y = 0;
            float sqrDistance = engine::Dot(away, away);
            if (sqrDistance >= sqrDemRange) continue;
            // Linear in the squared distance: full push at the point, none at the range's edge.
            float t = std::clamp(sqrDistance / sqrDemRange, 0.0f, 1.0f);
            float delta = force * (1 - t) * maxMoveDelta;
            Vec3 dir = Slerp(away, inward, impactDirManipulator).Normalized();
            p = p + toVehicle * (dir * delta);
        }
        m->mesh->vertices = std::move(vertices);
        m->mesh->RecalculateBounds();
        m->mesh->MarkChanged();
    }
}

void CarDamage::OnMeshForce(const std::array<float, 4>& pointAndForce) {
    OnMeshForce(Vec3{pointAndForce[0], pointAndForce[1], pointAndForce[2]}, pointAndForce[3]);
}

void CarDamage::Repair() {
    for (std::size_t k = 0; k < meshfilters.size() && k < originalMeshData.size(); ++k) {
        engine::Mesh& mesh = *meshfilters[k]->mesh;
        mesh.vertices = originalMeshData[k];
        mesh.RecalculateNormals();
        mesh.RecalculateBounds();
        mesh.MarkChanged();
    }
}

}  // namespace game
