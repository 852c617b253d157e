// Draws a scene's engine-side render state with OpenGL 3.3 core (through libepoxy): meshes
// with their materials, the sky, fog, the sun with shadows, and the quality presets. Needs a
// current GL context; knows nothing of windows or input.
#pragma once

#include <memory>

namespace engine {

class Scene;
class Texture;

struct QualityPreset {
    bool shadows;
    int shadowMapSize;
    float drawDistance;     // metres
    float resolutionScale;  // of the window's pixels
    int msaaSamples;        // 0: none
    int lampsPerSurface;    // point and spot lights lighting each surface, up to 4
};
// The presets behind quality levels 0 to 3.
const QualityPreset& QualityPresetFor(int level);

class GlRenderer {
public:
    GlRenderer();
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Compiles the basic shaders (the other mixes on first use); false (with a log line) if GL
    // is unusable.
    bool Init();
    // Forgets the GL objects of the previous scene's meshes and textures.
    void SceneLoaded(Scene& scene);
    // Draws the 3D view into the current framebuffer of size width x height. Leaves that
    // framebuffer bound with a full viewport; depth test, blending and culling off; no program,
    // vertex array or textures bound.
    void Draw(Scene& scene, int width, int height, int qualityLevel);
    // A GL texture name for a texture (loaded on first use), for the on-screen controls; a white
    // texture if it cannot be loaded.
    unsigned TextureId(Texture* texture);
    // Gives the GL objects back; needs the context current (the destructor does not touch GL).
    void Shutdown();

    // Objects drawn and skipped (beyond the draw distance) in the last frame, for the overlay.
    int drawnLastFrame() const;
    int culledLastFrame() const;
    // Objects within the draw distance but outside the view, also skipped.
    int outsideViewLastFrame() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
