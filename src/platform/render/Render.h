// Engine-side render state: textures, materials, meshes, renderers, lights, cameras and the
// scene's environment (sky, fog, ambient light). The desktop backend draws from this state;
// headless, it is the record of what the game asked for.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

namespace engine {

class Texture {
public:
    // An asset name ("textures/road.png") or a "file:///..." address.
    std::string source;
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  // filled when decoded; empty means not loaded yet
    unsigned version = 0;            // bumped when the pixels change
};

class Material {
public:
    std::string name;
    Color color{1, 1, 1, 1};
    Texture* mainTexture = nullptr;
    Texture* emissionMap = nullptr;
    Color emission{0, 0, 0, 1};
    bool unlit = false;        // sky and glowing lamps
    bool transparent = false;  // drawn blended, after the opaque pass
    unsigned version = 0;

    void SetColor(const Color& c) {
        color = c;
        ++version;
    }
    void SetMainTexture(Texture* t) {
        mainTexture = t;
        ++version;
    }
};

struct Bounds {
    Vec3 center;
    Vec3 extents;
    Vec3 min() const { return center - extents; }
    Vec3 max() const { return center + extents; }
};

class Mesh {
public:
    std::string recipe;  // how it was made, for messages
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    std::vector<Vec2> uv;
    std::vector<std::uint32_t> indices;  // triangles
    Bounds bounds;
    unsigned version = 0;  // bump after changing vertices so the renderer re-uploads

    void RecalculateBounds();
    void RecalculateNormals();
    void MarkChanged() { ++version; }
};

class MeshRenderer : public Component {
public:
    static constexpr const char* kTypeName = "MeshRenderer";
    const char* TypeName() const override { return kTypeName; }

    std::shared_ptr<Mesh> mesh;
    std::vector<Material*> materials;  // one per sub-mesh; usually one
    bool castShadows = true;

    Material* material() const { return materials.empty() ? nullptr : materials[0]; }
    void SetMaterial(Material* m) {
        if (materials.empty())
            materials.push_back(m);
        else
            materials[0] = m;
    }
};

class Light : public Component {
public:
    static constexpr const char* kTypeName = "Light";
    const char* TypeName() const override { return kTypeName; }
    enum class Type { Directional, Point, Spot };
    Type type = Type::Point;
    Color color{1, 1, 1, 1};
    float intensity = 1;
    float range = 10;
    float spotAngle = 30;
    bool shadows = false;
};

class Camera : public Component {
public:
    static constexpr const char* kTypeName = "Camera";
    const char* TypeName() const override { return kTypeName; }
    float fieldOfView = 60;  // vertical, degrees
    float nearClip = 0.1f;
    float farClip = 1000;
    int depth = 0;  // the enabled full-screen camera of highest depth draws the view
    Color background{0.5f, 0.6f, 0.7f, 1};
    // Where on the screen it draws, in fractions of the screen from the bottom left. A camera
    // with a smaller rect (a mirror) draws over the main view when its depth is higher.
    struct Rect {
        float x = 0, y = 0, w = 1, h = 1;
    } rect;
    bool FullScreen() const { return rect.x <= 0 && rect.y <= 0 && rect.w >= 1 && rect.h >= 1; }
};

// The colour of a plain sky at the horizon: a bright sky pales towards white there, a dark
// night sky hardly at all, so that night stays dark down to the ground.
inline Color SkyHorizon(const Color& zenith) {
    float bright = std::max({zenith.r, zenith.g, zenith.b});
    float pale = 0.45f * std::min(1.0f, bright / 0.6f);
    return {zenith.r + (1 - zenith.r) * pale, zenith.g + (1 - zenith.g) * pale,
            zenith.b + (1 - zenith.b) * pale, 1};
}

struct Environment {
    Material* skybox = nullptr;
    bool fog = false;
    float fogDensity = 0.01f;
    Color fogColor{0.6f, 0.65f, 0.7f, 1};
    Color ambient{0.4f, 0.4f, 0.45f, 1};
    Light* sun = nullptr;
    unsigned ambientRefreshes = 0;  // the ambient light is taken from the sky on each refresh
    void RefreshAmbient() { ++ambientRefreshes; }
};

}  // namespace engine
