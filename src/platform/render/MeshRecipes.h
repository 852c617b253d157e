// Meshes made from recipes in scene data: box, cylinder, plane, sphere and a flat strip
// extruded along a polyline (roads, lanes, kerbs).
#pragma once

#include <memory>
#include <vector>

#include "platform/render/Render.h"

namespace engine::MeshRecipes {

std::shared_ptr<Mesh> Box(const Vec3& size);
std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments);  // along Y
std::shared_ptr<Mesh> Plane(float width, float depth);                     // in XZ, facing up
std::shared_ptr<Mesh> Sphere(float radius, int segments);
// A strip `width` wide centred on the polyline, lying on it (facing up), UV v along the length.
std::shared_ptr<Mesh> Strip(const std::vector<Vec3>& points, float width);

}  // namespace engine::MeshRecipes
