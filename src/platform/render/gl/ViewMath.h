// View maths for the renderer in the engine's left-handed world (X right, Y up, Z forward):
// views look along +Z and the projections turn that into OpenGL's clip space. No GL here.
#pragma once

#include "platform/engine/Math.h"
#include "platform/render/Render.h"

namespace engine::gl {

// World to view for an eye at `position` turned by `rotation` (it looks along its +Z).
Mat4 ViewMatrix(const Vec3& position, const Quat& rotation);
// Vertical field of view in degrees; view-space z in [nearZ, farZ] maps to depth -1..1.
Mat4 PerspectiveLH(float fovYDegrees, float aspect, float nearZ, float farZ);
Mat4 OrthoLH(float left, float right, float bottom, float top, float nearZ, float farZ);

// Clip planes of a view-projection matrix, normals pointing inwards.
struct Frustum {
    float planes[6][4];
};
Frustum FrustumOf(const Mat4& viewProjection);
bool SphereInFrustum(const Frustum& f, const Vec3& center, float radius);

// Bounding sphere of a mesh's bounds under a world matrix.
struct Sphere {
    Vec3 center;
    float radius;
};
Sphere WorldSphere(const Bounds& b, const Mat4& world);

// Inverse transpose of the upper 3x3 (column-major, for normals); returns its determinant,
// negative for mirroring transforms, which flip triangle winding.
float NormalMatrix(const Mat4& world, float out[9]);

// How a mesh's triangles wind on screen when their outside faces the viewer, judged by its
// normals; Mixed when they disagree (then the mesh is drawn without face culling).
enum class Winding { Clockwise, CounterClockwise, Mixed };
Winding OutsideWinding(const Mesh& mesh);

}  // namespace engine::gl
