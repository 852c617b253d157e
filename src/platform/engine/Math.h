// Small vector maths for the engine: Y up, Z forward, X right (left-handed, like the
// scene data is authored). Euler angles are in degrees, applied Z, then X, then Y.
#pragma once

#include <cmath>

namespace engine {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3 operator-() const { return {-x, -y, -z}; }
    Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vec3& operator+=(const Vec3& o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vec3& operator-=(const Vec3& o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    Vec3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    // Exact comparison without tolerance: results that differ only by rounding are unequal.
    bool operator==(const Vec3& o) const { return x == o.x && y == o.y && z == o.z; }
    bool operator!=(const Vec3& o) const { return !(*this == o); }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    // A length of 1e-12 or less gives the zero vector, so callers such as LookRotation test the
    // result for zero length, not for NaN.
    Vec3 Normalized() const {
        float l = Length();
        return l > 1e-12f ? *this / l : Vec3{};
    }
    static constexpr Vec3 Zero() { return {0, 0, 0}; }
    static constexpr Vec3 One() { return {1, 1, 1}; }
    static constexpr Vec3 Up() { return {0, 1, 0}; }
    static constexpr Vec3 Forward() { return {0, 0, 1}; }
    static constexpr Vec3 Right() { return {1, 0, 0}; }
};

inline Vec3 operator*(float s, const Vec3& v) {
    return v * s;
}
inline float Dot(const Vec3& a, const Vec3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
// Up x Forward is (0, 1, 0) x (0, 0, 1) = (1, 0, 0), which is Right. Swapping the arguments flips
// the sign, so their order decides which side the result points to.
inline Vec3 Cross(const Vec3& a, const Vec3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float Distance(const Vec3& a, const Vec3& b) {
    return (a - b).Length();
}
inline Vec3 Scale(const Vec3& a, const Vec3& b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}
// t is not clamped: 0 gives a, 1 gives b up to rounding, and 1.5 runs past b by half the distance.
inline Vec3 Lerp(const Vec3& a, const Vec3& b, float t) {
    return a + (b - a) * t;
}

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
    float Length() const { return std::sqrt(x * x + y * y); }
};

// Opaque white unless set; leaving out the fourth argument also means full alpha.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    bool operator==(const Color& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const Color& o) const { return !(*this == o); }
};

// A rotation with w as the scalar part, identity by default. Rotating a vector and Inverse both
// expect unit length, and products are not renormalized, so long chains of them need Normalized.
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quat() = default;
    constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    // Uses half the angle because rotating a vector applies the quaternion twice, once on each
    // side. For 90 degrees about Y, h is 45 degrees and the result is (0, 0.707, 0, 0.707), which
    // turns Forward into Right. The axis need not be unit length, but must not be zero.
    static Quat AxisAngle(const Vec3& axis, float degrees) {
        Vec3 a = axis.Normalized();
        float h = degrees * kDeg2Rad * 0.5f, s = std::sin(h);
        return {a.x * s, a.y * s, a.z * s, std::cos(h)};
    }
    // Rotation of Euler angles in degrees: Z first, then X, then Y (q = qy * qx * qz).
    static Quat Euler(const Vec3& deg) {
        return AxisAngle({0, 1, 0}, deg.y) * AxisAngle({1, 0, 0}, deg.x) *
               AxisAngle({0, 0, 1}, deg.z);
    }
    // Hamilton product: in a * b, b acts first and then a, so the order of the factors matters.
    Quat operator*(const Quat& q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y - x * q.z + y * q.w + z * q.x,
                w * q.z + x * q.y - y * q.x + z * q.w, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    // Equals q * v * inverse(q) for a unit q, with fewer multiplications. For (0, 0.707, 0, 0.707)
    // and v = (0, 0, 1), t is (1.414, 0, 0), and the sum is (1, 0, 1) + (0, 0, -1) = (1, 0, 0).
    Vec3 operator*(const Vec3& v) const {
        Vec3 u{x, y, z};
        Vec3 t = Cross(u, v) * 2.0f;
        return v + t * w + Cross(u, t);
    }
    // The conjugate, which undoes the rotation only when the quaternion has unit length.
    Quat Inverse() const { return {-x, -y, -z, w}; }
    Quat Normalized() const {
        float l = std::sqrt(x * x + y * y + z * z + w * w);
        return l > 0 ? Quat{x / l, y / l, z / l, w / l} : Quat{};
    }
    // Euler angles in degrees, each in [0, 360).
    Vec3 ToEuler() const;
    // Rotation whose forward (+Z) is `forward` and whose up is as close to `up` as possible.
    static Quat LookRotation(const Vec3& forward, const Vec3& up = Vec3::Up());
};

// Column-major 4x4 matrix, as OpenGL takes it.
struct Mat4 {
    // Element (row, col) is at m[col * 4 + row], so TRS puts the translation in m[12] to m[14].
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    static Mat4 TRS(const Vec3& t, const Quat& r, const Vec3& s);
    Mat4 operator*(const Mat4& o) const;
    Vec3 MultiplyPoint(const Vec3& p) const;
    // For directions and offsets: leaves the translation out but still applies scale, so the
    // length can change.
    Vec3 MultiplyVector(const Vec3& v) const;
    Mat4 Inverse() const;
};

// The result lies in [0, 360): -90 gives 270 and 360 gives 0.
float Wrap360(float degrees);

}  // namespace engine
