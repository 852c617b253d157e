/*
 * Checks camera, culling, normal and winding maths against values that can be worked out by hand.
 * View and projection matrices are multiplied into one, which is then either applied to points
 * through Project or turned into frustum planes for sphere tests. Matrices are stored by columns
 * and multiply column vectors, so the factor on the right acts first.
 */
#include <gtest/gtest.h>

#include "platform/render/MeshRecipes.h"
#include "platform/render/gl/ViewMath.h"

namespace {

using namespace engine;

// Clip space to normalised device coordinates.
Vec3 Project(const Mat4& m, const Vec3& p) {
    // Elements 12 to 14 hold the translation. The result is divided by w, so p must not lie in the
    // plane through the eye, where w is 0 for a perspective matrix.
    float x = m.m[0] * p.x + m.m[4] * p.y + m.m[8] * p.z + m.m[12];
    float y = m.m[1] * p.x + m.m[5] * p.y + m.m[9] * p.z + m.m[13];
    float z = m.m[2] * p.x + m.m[6] * p.y + m.m[10] * p.z + m.m[14];
    float w = m.m[3] * p.x + m.m[7] * p.y + m.m[11] * p.z + m.m[15];
    return {x / w, y / w, z / w};
}

// Near is 1 and far is 100, and depth runs from -1 to 1 between them. The point (11, 2, -7) lies
// 10 ahead and 10 to the right, which at 90 degrees is exactly the edge.
TEST(ViewMath, TheViewLooksAlongPlusZWithXRightAndYUp) {
    // An eye at (1, 2, 3) turned 90 degrees about Y looks along world +X; its right is -Z.
    Mat4 vp = gl::PerspectiveLH(90, 1, 1, 100) *
              gl::ViewMatrix({1, 2, 3}, Quat::AxisAngle(Vec3::Up(), 90));
    struct Case {
        Vec3 world;
        Vec3 ndc;
    } cases[] = {
        {{2, 2, 3}, {0, 0, -1}},   // on the near plane, straight ahead
        {{101, 2, 3}, {0, 0, 1}},  // on the far plane
        {{11, 2, -7}, {1, 0, 0}},  // right edge of a 90 degree view
        {{11, 12, 3}, {0, 1, 0}},  // top edge
        {{11, -8, 13}, {-1, -1, 0}},
    };
    for (const Case& c : cases) {
        Vec3 p = Project(vp, c.world);
        SCOPED_TRACE(testing::Message() << c.world.x << "," << c.world.y << "," << c.world.z);
        EXPECT_NEAR(p.x, c.ndc.x, 1e-4);
        EXPECT_NEAR(p.y, c.ndc.y, 1e-4);
        // A depth of 0 in the table means unchecked. Depth is not linear: the points 10 units
        // ahead really come out near 0.82.
        if (c.ndc.z != 0) {
            EXPECT_NEAR(p.z, c.ndc.z, 1e-4);
        }
    }
}

TEST(ViewMath, SpheresAgainstTheFrustum) {
    // The 60 degrees are vertical, so the half width at z = 10 is about 10.3. The sphere at x =
    // -20 is about 6.8 from the left plane, and its radius of 8 reaches over it.
    gl::Frustum f = gl::FrustumOf(gl::PerspectiveLH(60, 16.0f / 9, 0.5f, 200) *
                                  gl::ViewMatrix({0, 0, 0}, Quat{}));
    struct Case {
        Vec3 center;
        float radius;
        bool inside;
    } cases[] = {
        {{0, 0, 10}, 1, true},    {{0, 0, -10}, 1, false},  // behind
        {{0, 0, -10}, 11, true},                            // around the eye
        {{0, 0, 250}, 10, false},                           // past the far plane
        {{0, 0, 205}, 10, true},                            // reaching over it
        {{100, 0, 10}, 5, false},                           // far to the right
        {{-20, 0, 10}, 8, true},                            // straddling the left plane
        {{0, 30, 10}, 2, false},                            // above
    };
    for (const Case& c : cases)
        EXPECT_EQ(gl::SphereInFrustum(f, c.center, c.radius), c.inside)
            << c.center.x << "," << c.center.y << "," << c.center.z << " r " << c.radius;
}

// The box has a half diagonal of sqrt(3), and the largest scale, 3, multiplies it to about 5.2.
// That is more than the stretched box needs (about 3.3), so culling never drops a visible corner.
TEST(ViewMath, WorldSphereTakesTheLargestScale) {
    auto box = MeshRecipes::Box({2, 2, 2});
    Mat4 w = Mat4::TRS({10, 0, 0}, Quat::AxisAngle(Vec3::Up(), 30), {1, 3, 1});
    gl::Sphere s = gl::WorldSphere(box->bounds, w);
    EXPECT_NEAR(s.center.x, 10, 1e-5);
    EXPECT_NEAR(s.radius, std::sqrt(3.0f) * 3, 1e-4);
}

TEST(ViewMath, NormalsStayPerpendicularUnderNonUniformScale) {
    // The surface x + y = 1, stretched to twice its width, becomes x / 2 + y = 1.
    struct Case {
        Vec3 scale;
        Vec3 normal;
        float detSign;
    } cases[] = {
        {{2, 1, 1}, Vec3{0.5f, 1, 0}.Normalized(), 1},
        {{1, 1, 1}, Vec3{1, 1, 0}.Normalized(), 1},
        {{-1, 1, 1}, Vec3{-1, 1, 0}.Normalized(), -1},
    };
    for (const Case& c : cases) {
        float n[9];
        // The translation must have no influence on n. Doubling x halves the normal's x, so (1, 1,
        // 0) turns into the direction (0.5, 1, 0).
        float det = gl::NormalMatrix(Mat4::TRS({5, 6, 7}, Quat{}, c.scale), n);
        Vec3 in{1, 1, 0};
        Vec3 out =
            Vec3{n[0] * in.x + n[3] * in.y + n[6] * in.z, n[1] * in.x + n[4] * in.y + n[7] * in.z,
                 n[2] * in.x + n[5] * in.y + n[8] * in.z}
                .Normalized();
        EXPECT_NEAR(out.x, c.normal.x, 1e-5);
        EXPECT_NEAR(out.y, c.normal.y, 1e-5);
        EXPECT_NEAR(out.z, c.normal.z, 1e-5);
        // A negative determinant marks a mirroring transform, which also reverses the winding of
        // triangles.
        EXPECT_EQ(det < 0 ? -1.0f : 1.0f, c.detSign);
    }
}

TEST(ViewMath, WindingOfTheMeshRecipes) {
    struct Case {
        const char* name;
        std::shared_ptr<Mesh> mesh;
        gl::Winding winding;
    } cases[] = {
        {"box", MeshRecipes::Box({1, 2, 3}), gl::Winding::CounterClockwise},
        {"sphere", MeshRecipes::Sphere(1, 12), gl::Winding::CounterClockwise},
        {"plane", MeshRecipes::Plane(4, 4), gl::Winding::Clockwise},
        {"strip", MeshRecipes::Strip({{0, 0, 0}, {0, 0, 10}, {5, 0, 20}}, 7),
         gl::Winding::Clockwise},
        {"cylinder", MeshRecipes::Cylinder(1, 2, 8), gl::Winding::CounterClockwise},
    };
    for (const Case& c : cases) EXPECT_EQ(gl::OutsideWinding(*c.mesh), c.winding) << c.name;

    auto noNormals = MeshRecipes::Box({1, 1, 1});
    // The same kind of box counts as counter-clockwise above; without normals there is nothing to
    // tell outside from inside, so the answer becomes Mixed.
    noNormals->normals.clear();
    EXPECT_EQ(gl::OutsideWinding(*noNormals), gl::Winding::Mixed);
}

}  // namespace
