#include "platform/render/gl/ViewMath.h"

#include <algorithm>
#include <cmath>

namespace engine::gl {

Mat4 ViewMatrix(const Vec3& p, const Quat& rotation) {
    Quat q = rotation.Normalized();
    Vec3 r = q * Vec3::Right(), u = q * Vec3::Up(), f = q * Vec3::Forward();
    Mat4 v;
    v.m[0] = r.x, v.m[4] = r.y, v.m[8] = r.z, v.m[12] = -Dot(r, p);
    v.m[1] = u.x, v.m[5] = u.y, v.m[9] = u.z, v.m[13] = -Dot(u, p);
    v.m[2] = f.x, v.m[6] = f.y, v.m[10] = f.z, v.m[14] = -Dot(f, p);
    v.m[3] = 0, v.m[7] = 0, v.m[11] = 0, v.m[15] = 1;
    return v;
}

Mat4 PerspectiveLH(float fovY, float aspect, float n, float f) {
    float t = 1.0f / std::tan(fovY * kDeg2Rad * 0.5f);
    Mat4 p;
    std::fill(p.m, p.m + 16, 0.0f);
    p.m[0] = t / aspect;
    p.m[5] = t;
    p.m[10] = (f + n) / (f - n);
    p.m[11] = 1;  // w = view z: forward is +Z
    p.m[14] = -2 * f * n / (f - n);
    return p;
}

Mat4 OrthoLH(float l, float r, float b, float t, float n, float f) {
    Mat4 p;
    p.m[0] = 2 / (r - l);
    p.m[5] = 2 / (t - b);
    p.m[10] = 2 / (f - n);
    p.m[12] = -(r + l) / (r - l);
    p.m[13] = -(t + b) / (t - b);
    p.m[14] = -(f + n) / (f - n);
    return p;
}

Frustum FrustumOf(const Mat4& vp) {
    // Rows of the matrix; each plane is row 3 plus or minus row 0, 1 or 2.
    auto row = [&](int i, int c) { return vp.m[c * 4 + i]; };
    Frustum fr;
    for (int k = 0; k < 6; ++k) {
        int i = k / 2;
        float s = k % 2 ? -1.0f : 1.0f;
        float len = 0;
        for (int c = 0; c < 4; ++c) fr.planes[k][c] = row(3, c) + s * row(i, c);
        for (int c = 0; c < 3; ++c) len += fr.planes[k][c] * fr.planes[k][c];
        len = std::sqrt(len);
        if (len > 0)
            for (float& x : fr.planes[k]) x /= len;
    }
    return fr;
}

bool SphereInFrustum(const Frustum& f, const Vec3& c, float radius) {
    for (const auto& p : f.planes)
        if (p[0] * c.x + p[1] * c.y + p[2] * c.z + p[3] < -radius) return false;
    return true;
}

Sphere WorldSphere(const Bounds& b, const Mat4& w) {
    float s = 0;
    for (int c = 0; c < 3; ++c)
        s = std::max(s, Vec3{w.m[c * 4], w.m[c * 4 + 1], w.m[c * 4 + 2]}.Length());
    return {w.MultiplyPoint(b.center), b.extents.Length() * s};
}

float NormalMatrix(const Mat4& w, float out[9]) {
    auto a = [&](int r, int c) { return w.m[c * 4 + r]; };
    // Cofactor matrix: the inverse transpose times the determinant. Normals are normalised in
    // the shader, so only the sign of the determinant matters.
    float c00 = a(1, 1) * a(2, 2) - a(1, 2) * a(2, 1);
    float c01 = a(1, 2) * a(2, 0) - a(1, 0) * a(2, 2);
    float c02 = a(1, 0) * a(2, 1) - a(1, 1) * a(2, 0);
    float c10 = a(0, 2) * a(2, 1) - a(0, 1) * a(2, 2);
    float c11 = a(0, 0) * a(2, 2) - a(0, 2) * a(2, 0);
    float c12 = a(0, 1) * a(2, 0) - a(0, 0) * a(2, 1);
    float c20 = a(0, 1) * a(1, 2) - a(0, 2) * a(1, 1);
    float c21 = a(0, 2) * a(1, 0) - a(0, 0) * a(1, 2);
    float c22 = a(0, 0) * a(1, 1) - a(0, 1) * a(1, 0);
    float det = a(0, 0) * c00 + a(0, 1) * c01 + a(0, 2) * c02;
    float s = det < 0 ? -1.0f : 1.0f;
    // Column-major: out[col * 3 + row] = cofactor(row, col).
    float m[9] = {c00, c10, c20, c01, c11, c21, c02, c12, c22};
    for (int i = 0; i < 9; ++i) out[i] = m[i] * s;
    return det;
}

Winding OutsideWinding(const Mesh& mesh) {
    const auto& v = mesh.vertices;
    const auto& n = mesh.normals;
    if (n.size() != v.size()) return Winding::Mixed;
    int along = 0, against = 0;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
        if (a >= v.size() || b >= v.size() || c >= v.size()) continue;
        Vec3 ab = v[b] - v[a], ac = v[c] - v[a];
        Vec3 face = Cross(ab, ac);
        // Slivers (a sphere's poles) have no direction worth trusting.
        if (face.Length() <= 1e-5f * std::max(Dot(ab, ab), Dot(ac, ac))) continue;
        float d = Dot(face, n[a] + n[b] + n[c]);
        if (d > 0)
            ++along;
        else if (d < 0)
            ++against;
    }
    // With X right and Y up on screen, a face whose edge cross product points along its
    // outward normal (away from the viewer) runs clockwise.
    if (along > 0 && against == 0) return Winding::Clockwise;
    if (against > 0 && along == 0) return Winding::CounterClockwise;
    return Winding::Mixed;
}

}  // namespace engine::gl
