// GLSL sources of the renderer's programs. Kept small: software rasterisers compile and run
// every instruction on the CPU.
#pragma once

namespace engine::gl::shaders {

// Meshes. Compiled with LIT (and SHADOWS) or UNLIT defined.
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
// Depth of shadow casters.
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;
// A full-screen triangle at the far plane; with TEXTURED the sky material's texture is
// wrapped around the view, else a gradient from the horizon to the zenith.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;

constexpr int kMaxLightsPerDraw = 4;

}  // namespace engine::gl::shaders
