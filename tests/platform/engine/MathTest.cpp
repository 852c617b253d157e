// Rotations as the scene data is authored: Euler angles applied Z, then X, then Y, with +Z
// forward and +Y up; and the transforms built from them.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

namespace {

using namespace engine;

void ExpectNear(const Vec3& a, const Vec3& b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

// Two quaternions are one rotation when they agree up to sign.
void ExpectSameRotation(const Quat& a, const Quat& b) {
    // For unit quaternions the dot product is 1 for equal values and -1 for negated ones, and q
    // and -q turn a vector the same way. A quaternion of another length would fail even if it
    // pointed the same way.
    float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    EXPECT_NEAR(std::fabs(dot), 1.0f, 1e-5f);
}

// Gap in degrees the short way round, ignoring whole turns: 350 and 10 differ by 340, which gives
// 20. Without it 359.99 would count as far from 0.
float AngleGap(float a, float b) {
    float d = std::fmod(std::fabs(a - b), 360.0f);
    return std::min(d, 360.0f - d);
}

struct Turn {
    Vec3 euler, in, out;
};

// The first three cases fix the sign of each axis, the last two the order. With X before Z, {90,
// 0, 90} would leave right alone and then roll it to up, giving (0, 1, 0) instead of (0, 0, 1).
TEST(Math, EulerAppliesZThenXThenY) {
    const Turn cases[] = {
        {{0, 90, 0}, Vec3::Forward(), {1, 0, 0}},   // yaw right
        {{90, 0, 0}, Vec3::Forward(), {0, -1, 0}},  // pitch down
        {{0, 0, 90}, Vec3::Right(), {0, 1, 0}},     // roll
        // Z first: right rolls to up, then X pitches up to forward.
        {{90, 0, 90}, Vec3::Right(), {0, 0, 1}},
        // X before Y: pitched 30 degrees down, then turned to face +X.
        {{30, 90, 0}, Vec3::Forward(), {0.8660254f, -0.5f, 0}},
    };
    for (const Turn& t : cases) {
        SCOPED_TRACE(testing::Message() << t.euler.x << "," << t.euler.y << "," << t.euler.z);
        ExpectNear(Quat::Euler(t.euler) * t.in, t.out);
    }
}

// Pitch reads back within 90 degrees of level, so 120 becomes 60 with yaw and roll both at 180.
// Looking straight down, roll is taken from yaw: 30 - 20 = 10. Straight up it is added: 0 + 45 =
// 45.
TEST(Math, EulerRoundTripGivesAnglesInZeroTo360) {
    struct Case {
        Vec3 in, back;
    };
    const Case cases[] = {
        {{10, 20, 30}, {10, 20, 30}},
        {{-10, 0, 0}, {350, 0, 0}},
        {{0, 370, -30}, {0, 10, 330}},
        {{45, 135, 200}, {45, 135, 200}},
        // Past straight down: the same rotation reads back the other way round.
        {{120, 0, 0}, {60, 180, 180}},
        // Straight up or down: roll folds into yaw.
        {{90, 30, 0}, {90, 30, 0}},
        {{90, 30, 20}, {90, 10, 0}},
        {{-90, 0, 45}, {270, 45, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.in.x << "," << c.in.y << "," << c.in.z);
        Quat q = Quat::Euler(c.in);
        Vec3 e = q.ToEuler();
        for (float a : {e.x, e.y, e.z}) {
            // The range is half open: a full turn has to read back as 0, not 360.
            EXPECT_GE(a, 0.0f);
            EXPECT_LT(a, 360.0f);
        }
        EXPECT_LT(AngleGap(e.x, c.back.x), 0.05f);
        EXPECT_LT(AngleGap(e.y, c.back.y), 0.05f);
        EXPECT_LT(AngleGap(e.z, c.back.z), 0.05f);
        // Several sets of angles can describe one rotation, so the result is also turned back into
        // a quaternion and compared with the start.
        ExpectSameRotation(Quat::Euler(e), q);
    }
}

TEST(Math, LookRotationFacesTheDirectionWithoutRoll) {
    const Vec3 directions[] = {{1, 0, 0},           {0, 0, -1}, {1, 1, 1},
                               {-0.3f, 0.2f, 0.9f}, {0, 1, 0},  {0, -1, 0}};
    for (const Vec3& d : directions) {
        SCOPED_TRACE(testing::Message() << d.x << "," << d.y << "," << d.z);
        Quat q = Quat::LookRotation(d);
        ExpectNear(q * Vec3::Forward(), d.Normalized());
        Vec3 up = q * Vec3::Up();
        EXPECT_NEAR(Dot(up, d.Normalized()), 0, 1e-5f);
        // Within about 8 degrees of vertical there is no clear upright direction, so the straight
        // up and straight down cases are only checked for up being at right angles to the view.
        if (std::fabs(d.y) < d.Length() * 0.99f) {
            EXPECT_GT(up.y, 0);                            // upright
            EXPECT_NEAR((q * Vec3::Right()).y, 0, 1e-5f);  // level
        }
    }
    ExpectSameRotation(Quat::LookRotation({1, 0, 0}), Quat::Euler({0, 90, 0}));
    // A zero vector has no direction; the result must be the default rotation, not NaN.
    ExpectSameRotation(Quat::LookRotation({0, 0, 0}), Quat{});
}

// Points are scaled, then rotated, then moved; vectors skip the move. The scale differs per axis
// so that swapping scale and rotation would change the result.
TEST(Math, TrsMapsPointsAndInverseUndoesIt) {
    const Vec3 t{3, -2, 7}, s{2, 0.5f, 4};
    const Quat r = Quat::Euler({20, -60, 35});
    const Mat4 m = Mat4::TRS(t, r, s);
    const Mat4 inv = m.Inverse();
    for (const Vec3& p : {Vec3{0, 0, 0}, Vec3{1, 2, 3}, Vec3{-5, 0.25f, 9}}) {
        ExpectNear(m.MultiplyPoint(p), t + r * Scale(s, p));
        ExpectNear(m.MultiplyVector(p), r * Scale(s, p));
        ExpectNear(inv.MultiplyPoint(m.MultiplyPoint(p)), p);
    }
    const Mat4 id = m * inv;
    // In a 4x4 matrix the diagonal sits at 0, 5, 10 and 15, whether it is stored by rows or by
    // columns.
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(id.m[i], i % 5 == 0 ? 1 : 0, 1e-5f) << i;
}

TEST(Transform, ChildFollowsItsParentAndWorldSettersRoundTrip) {
    GameObject parent("Parent"), child("Child");
    child.SetParent(&parent);
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalEulerAngles({0, 90, 0});
    parent.SetLocalScale({2, 2, 2});
    child.SetLocalPosition({1, 0, 0});
    child.SetLocalEulerAngles({0, 90, 0});

    // Turned to face +X, the parent's right is -Z.
    ExpectNear(child.position(), {10, 0, -2});
    // The two yaws of 90 degrees add up to 180, which turns forward to -Z.
    ExpectNear(child.forward(), {0, 0, -1});
    EXPECT_LT(AngleGap(child.eulerAngles().y, 180), 1e-3f);
    ExpectNear(child.lossyScale(), {2, 2, 2});

    child.SetPosition({4, 5, 6});
    ExpectNear(child.position(), {4, 5, 6});
    // Undoing the parent step by step: (4, 5, 6) less (10, 0, 0) is (-6, 5, 6), turning back 90
    // degrees gives (-6, 5, -6), and halving for the scale gives (-3, 2.5, -3).
    ExpectNear(child.localPosition(), {-3, 2.5f, -3});
    // Sets the world rotation, so the parent's yaw of 90 must be cancelled out in the local one.
    child.SetRotation(Quat::Euler({0, 0, 30}));
    ExpectSameRotation(child.rotation(), Quat::Euler({0, 0, 30}));

    const Vec3 p{1, -2, 3};
    ExpectNear(child.InverseTransformPoint(child.TransformPoint(p)), p, 1e-4f);
    ExpectNear(child.InverseTransformDirection(child.TransformDirection(p)), p);
}

TEST(Transform, RootKeepsTheEulerAnglesAsWritten) {
    GameObject o;
    o.SetLocalEulerAngles({-10, 400, 0});
    // Without a parent the angles come back exactly as set, with no trip through a quaternion that
    // would give 350 and 40.
    EXPECT_EQ(o.eulerAngles(), Vec3(-10, 400, 0));
    ExpectSameRotation(o.rotation(), Quat::Euler({350, 40, 0}));
}

TEST(Transform, LookAtTurnsForwardToTheTarget) {
    GameObject o;
    o.SetPosition({1, 0, 1});
    // The argument is a point, not a direction: from (1, 0, 1) to (1, 0, 11) is straight along +Z.
    o.LookAt(Vec3{1, 0, 11});
    ExpectNear(o.forward(), {0, 0, 1});
    o.LookAt(Vec3{-4, 0, 1});
    ExpectNear(o.forward(), {-1, 0, 0});
    ExpectNear(o.up(), {0, 1, 0});
}

}  // namespace
