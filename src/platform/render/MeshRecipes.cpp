/*
 * Builds vertices, normals, UVs and triangle indices for a few simple shapes on the CPU. Box,
 * Plane and the sides of Cylinder are put together from Quad, while Sphere and Strip lay out rows
 * of shared vertices first and index them afterwards. Each builder returns through Done, which
 * labels the mesh and fits its bounds once the vertices are in place. The mesh's version stays at
 * zero, which the GL renderer takes as geometry unlikely to change.
 */
#include "platform/render/MeshRecipes.h"

#include <cmath>

namespace engine::MeshRecipes {
namespace {

// Appends four vertices of its own for each face, so neighbouring faces share no corner and each
// keeps its own normal, which gives hard edges. The corners must go round the face in order,
// because it is split along the a to c diagonal.
void Quad(Mesh& m, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 n) {
    // Taken before the pushes, so the indices point at this face's corners: with 8 vertices
    // already there they are 8, 9, 10 and 8, 10, 11.
    auto base = static_cast<std::uint32_t>(m.vertices.size());
    for (const Vec3& v : {a, b, c, d}) m.vertices.push_back(v), m.normals.push_back(n);
    // a to b runs up the face (v), b to c across it (u).
    m.uv.insert(m.uv.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

std::shared_ptr<Mesh> Done(std::shared_ptr<Mesh> m, const char* recipe) {
    m->recipe = recipe;
    m->RecalculateBounds();
    return m;
}

}  // namespace

std::shared_ptr<Mesh> Box(const Vec3& s) {
    auto m = std::make_shared<Mesh>();
    float x = s.x / 2, y = s.y / 2, z = s.z / 2;
    // Faces wound clockwise seen from outside (left-handed world).
    Quad(*m, {-x, -y, z}, {-x, y, z}, {x, y, z}, {x, -y, z}, {0, 0, 1});
    Quad(*m, {x, -y, -z}, {x, y, -z}, {-x, y, -z}, {-x, -y, -z}, {0, 0, -1});
    Quad(*m, {x, -y, z}, {x, y, z}, {x, y, -z}, {x, -y, -z}, {1, 0, 0});
    Quad(*m, {-x, -y, -z}, {-x, y, -z}, {-x, y, z}, {-x, -y, z}, {-1, 0, 0});
    Quad(*m, {-x, y, z}, {-x, y, -z}, {x, y, -z}, {x, y, z}, {0, 1, 0});
    Quad(*m, {-x, -y, -z}, {-x, -y, z}, {x, -y, z}, {x, -y, -z}, {0, -1, 0});
    return Done(m, "box");
}

std::shared_ptr<Mesh> Plane(float w, float d) {
    auto m = std::make_shared<Mesh>();
    float x = w / 2, z = d / 2;
    Quad(*m, {-x, 0, -z}, {-x, 0, z}, {x, 0, z}, {x, 0, -z}, {0, 1, 0});
    return Done(m, "plane");
}

std::shared_ptr<Mesh> Cylinder(float r, float h, int seg) {
    if (seg < 3) seg = 3;
    auto m = std::make_shared<Mesh>();
    float y0 = -h / 2, y1 = h / 2;
    for (int i = 0; i < seg; ++i) {
        float a0 = 2 * kPi * i / seg, a1 = 2 * kPi * (i + 1) / seg;
        Vec3 p0{r * std::sin(a0), 0, r * std::cos(a0)}, p1{r * std::sin(a1), 0, r * std::cos(a1)};
        // One normal for the whole facet, at its middle angle, so the sides are shaded flat.
        Vec3 n = Vec3{std::sin((a0 + a1) / 2), 0, std::cos((a0 + a1) / 2)};
        Quad(*m, {p0.x, y0, p0.z}, {p0.x, y1, p0.z}, {p1.x, y1, p1.z}, {p1.x, y0, p1.z}, n);
        auto base = static_cast<std::uint32_t>(m->vertices.size());
        // Caps wound like the sides, so the whole mesh can be culled one way.
        for (Vec3 v : {Vec3{0, y1, 0}, Vec3{p1.x, y1, p1.z}, Vec3{p0.x, y1, p0.z}})
            m->vertices.push_back(v), m->normals.push_back({0, 1, 0}), m->uv.push_back({v.x, v.z});
        for (Vec3 v : {Vec3{0, y0, 0}, Vec3{p0.x, y0, p0.z}, Vec3{p1.x, y0, p1.z}})
            m->vertices.push_back(v), m->normals.push_back({0, -1, 0}), m->uv.push_back({v.x, v.z});
        m->indices.insert(m->indices.end(),
                          {base, base + 1, base + 2, base + 3, base + 4, base + 5});
    }
    return Done(m, "cylinder");
}

std::shared_ptr<Mesh> Sphere(float r, int seg) {
    if (seg < 4) seg = 4;
    auto m = std::make_shared<Mesh>();
    int rings = seg / 2;
    for (int i = 0; i <= rings; ++i) {
        float t = kPi * i / rings;
        // One column more than seg: the last repeats the first one's position with u = 1, so the
        // texture does not run backwards across the seam. With seg = 4 this makes 3 rows of 5
        // vertices.
        for (int j = 0; j <= seg; ++j) {
            float p = 2 * kPi * j / seg;
            Vec3 n{std::sin(t) * std::sin(p), std::cos(t), std::sin(t) * std::cos(p)};
            m->vertices.push_back(n * r);
            m->normals.push_back(n);
            m->uv.push_back({static_cast<float>(j) / seg, static_cast<float>(i) / rings});
        }
    }
    for (int i = 0; i < rings; ++i)
        for (int j = 0; j < seg; ++j) {
            auto a = static_cast<std::uint32_t>(i * (seg + 1) + j), b = a + seg + 1;
            m->indices.insert(m->indices.end(), {a, a + 1, b + 1, a, b + 1, b});
        }
    return Done(m, "sphere");
}

std::shared_ptr<Mesh> Strip(const std::vector<Vec3>& pts, float width) {
    auto m = std::make_shared<Mesh>();
    // A single point has no direction; the caller still gets a mesh, an empty one.
    if (pts.size() < 2) return Done(m, "strip");
    float along = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        Vec3 dir = i + 1 < pts.size() ? pts[i + 1] - pts[i] : pts[i] - pts[i - 1];
        // An inner point takes the direction between its neighbours, so the two segments meeting
        // there share one pair of vertices and leave no gap.
        if (i > 0 && i + 1 < pts.size()) dir = (pts[i + 1] - pts[i - 1]);
        dir.y = 0;
        dir = dir.Normalized();
        Vec3 side = Cross(Vec3::Up(), dir) * (width / 2);
        if (i > 0) along += Distance(pts[i], pts[i - 1]);
        m->vertices.push_back(pts[i] - side);
        m->vertices.push_back(pts[i] + side);
        m->normals.push_back({0, 1, 0});
        m->normals.push_back({0, 1, 0});
        // v grows by one per strip width travelled: 10 m along a strip 4 m wide reaches v = 2.5.
        m->uv.push_back({0, along / width});
        m->uv.push_back({1, along / width});
    }
    for (std::uint32_t i = 0; i + 1 < pts.size(); ++i) {
        std::uint32_t a = i * 2;
        m->indices.insert(m->indices.end(), {a, a + 2, a + 3, a, a + 3, a + 1});
    }
    return Done(m, "strip");
}

}  // namespace engine::MeshRecipes
