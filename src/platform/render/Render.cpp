/*
 * Derives a mesh's bounding box and smooth normals from its vertex and index lists; of the two,
 * only the normals pass bumps the version.
 */
#include "platform/render/Render.h"

#include <algorithm>

namespace engine {

void Mesh::RecalculateBounds() {
    // There is no first vertex to start lo and hi from.
    if (vertices.empty()) {
        bounds = {};
        return;
    }
    Vec3 lo = vertices[0], hi = vertices[0];
    for (const Vec3& v : vertices) {
        lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
        hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
    }
    bounds.center = (lo + hi) * 0.5f;
    bounds.extents = (hi - lo) * 0.5f;
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vec3{});
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
        // Triangles are wound clockwise seen from outside (left-handed world).
        Vec3 n = Cross(vertices[c] - vertices[a], vertices[b] - vertices[a]);
        // n is not normalised here: its length is twice the triangle's area, so larger triangles
        // weigh more at a shared corner.
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    for (Vec3& n : normals) n = n.Normalized();
    ++version;
}

}  // namespace engine
