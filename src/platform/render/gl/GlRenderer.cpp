/*
 * Draws a scene with OpenGL 3.3 into whatever framebuffer the caller has bound. Each Draw gathers
 * the active cameras, lights and renderers, places the shadow area, sorts what the view sees,
 * fills the shadow map, then draws the main view and any mirrors, directly or through an offscreen
 * target that is copied over at the end. Meshes, textures and shader programs are uploaded or
 * compiled on first use and cached, with version counters deciding when an upload is stale.
 * Redundant GL calls are skipped by tracking the current state in Impl, so code that changes that
 * state must update those fields too. The calls need the GL context to be current.
 */
#include "platform/render/gl/GlRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/render/TextureLoad.h"
#include "platform/render/gl/Shaders.h"
#include "platform/render/gl/ViewMath.h"

namespace engine {
namespace {

using gl::Winding;
constexpr int kMaxLightsPerDraw = gl::shaders::kMaxLightsPerDraw;

// Each lamp lighting a surface costs a software rasteriser dearly, so low quality shows lamps
// only by their own glow. Scaling the picture down saves no time there: the scaling blit
// costs as much as it saves.
const QualityPreset kPresets[] = {
    {false, 0, 250, 1.0f, 0, 0},
    {true, 1024, 400, 1.0f, 0, 2},
    {true, 2048, 700, 1.0f, 2, 4},
    {true, 2048, 1e6f, 1.0f, 4, 4},  // as far as the camera sees
};

// Lamps considered in a frame, nearest first.
constexpr size_t kMaxFrameLights = 8;
// How far behind the shadowed area (towards the sun) casters still count, in metres.
constexpr float kCasterReach = 150;
// Draws between flushes.
constexpr int kFlushEvery = 32;
// Texture units.
constexpr int kMainUnit = 0, kEmissionUnit = 1, kShadowUnit = 2;

// Mesh program features; each mix is compiled when first drawn.
enum Feature : unsigned {
    kLit = 1,
    kShadows = 2,
    kTexture = 4,
    kEmissionMap = 8,
    kFog = 16,
    // The lamp count has to stay the topmost field, since it is read back with a bare shift. Lit
    // and fogged with two lamps is 1 + 16 + (2 << 5) = 81, and 81 >> 5 gives 2 again.
    kLampShift = 5,  // then the number of lamps, 0 to 4, in the bits from here
};

// One struct serves the mesh, depth and sky programs. A uniform that a given mix does not have
// keeps location -1, and GL ignores uploads to -1, so the drawing code can set uniforms without
// asking which features were compiled in.
struct Program {
    GLuint id = 0;
    long long frame = -1;    // the pass (view) its per-view uniforms were set for
    std::vector<int> lamps;  // the lamps last uploaded
    GLint model = -1, normalMatrix = -1, viewProjection = -1, color = -1, emission = -1, fog = -1,
          ambient = -1, sunDirection = -1, sunColor = -1, lightPosition = -1, lightColor = -1,
          lightDirection = -1, shadowMatrix = -1, shadowOffset = -1, inverseViewProjection = -1,
          zenith = -1, horizon = -1;
};

// The GL copy of one Mesh. The version tells whether the copy is current, and the weak pointer
// avoids keeping a mesh alive merely because it was drawn once.
struct GpuMesh {
    std::weak_ptr<Mesh> mesh;
    unsigned version = 0;
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei count = 0;
    Winding winding = Winding::Mixed;
};

// With failed set, version is the texture version that could not be used, so it is not tried again
// until that changes. An id can exist together with failed: the last good upload then stays in
// use.
struct GpuTexture {
    unsigned version = 0;
    GLuint id = 0;
    bool failed = false;
};

// An offscreen colour and depth target, multisampled or not.
struct Target {
    GLuint fbo = 0, color = 0, depth = 0;
    // Zero is a real request (no multisampling), so -1 stands for a target not made yet.
    int width = 0, height = 0, samples = -1;
};

struct FrameLight {
    Vec3 position, direction;
    Color color;  // times intensity
    // cosEdge is the cosine of a spot's half angle and edgeScale the inverse width of its soft
    // rim, also in cosines; both are worked out once per frame in PickFrameLamps.
    float range, cosEdge, edgeScale;
    float distance;
};

// One renderer placed in the world. The material pointer is not null, because SortItems puts a
// default one in for renderers without any. The distance belongs to the view being sorted; the
// rest is shared by the main view and the mirrors.
struct Item {
    const MeshRenderer* renderer;
    const Material* material;
    Mat4 world;
    gl::Sphere sphere;
    float distance;
    bool unlit;
};

struct View {
    Vec3 position, forward;
    Quat rotation;
    float fov = 60, nearZ = 0.1f, farZ = 1000;
    Color background = Camera{}.background;
    Mat4 view, projection, viewProjection;
    gl::Frustum frustum;
};

Color Mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

Color Horizon(const Color& zenith) {
    return SkyHorizon(zenith);
}

float Brightness(const Color& c) {
    return std::max({c.r, c.g, c.b});
}

// A sky whose light is at least this bright (its brightest channel) is daylight: the scene's
// own ambient light holds.
constexpr float kDaylightSky = 0.6f;
// Under the darkest sky the scene keeps this share of it, so that a night is dark, not black.
constexpr float kNightAmbient = 0.3f;

// Returns 0 after logging when the source does not compile. The name goes into the message, as the
// same source is compiled under many sets of defines.
GLuint Compile(GLenum type, const std::string& source, const char* name) {
    GLuint s = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char info[2048] = {};
        glGetShaderInfoLog(s, sizeof info, nullptr, info);
        Log::Error(std::string("renderer: shader \"") + name + "\" does not compile: " + info);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

// Compiles both stages and fills in p. On failure p.id stays 0, which is what MeshProgram looks at
// to tell a broken mix from a usable one.
bool Link(Program& p, const char* vertex, const char* fragment, const char* defines,
          const char* name) {
    // GLSL wants the version line before anything but comments and blank space, so the defines
    // come after it and the shader sources must not carry a version line of their own.
    std::string head = std::string("#version 330 core\n") + defines;
    GLuint vs = Compile(GL_VERTEX_SHADER, head + vertex, name);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, head + fragment, name);
    if (!vs || !fs) {
        // Deleting shader 0 is ignored by GL, so this also works when just one stage failed.
        glDeleteShader(vs);
        glDeleteShader(fs);
        return false;
    }
    p.id = glCreateProgram();
    glAttachShader(p.id, vs);
    glAttachShader(p.id, fs);
    glLinkProgram(p.id);
    // The linked program holds on to what it needs; the shader objects go away with it.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p.id, GL_LINK_STATUS, &ok);
    if (!ok) {
        char info[2048] = {};
        glGetProgramInfoLog(p.id, sizeof info, nullptr, info);
        Log::Error(std::string("renderer: program \"") + name + "\" does not link: " + info);
        glDeleteProgram(p.id);
        p.id = 0;
        return false;
    }
    auto at = [&](const char* u) { return glGetUniformLocation(p.id, u); };
    p.model = at("uModel");
    p.normalMatrix = at("uNormalMatrix");
    p.viewProjection = at("uViewProjection");
    p.color = at("uColor");
    p.emission = at("uEmission");
    p.fog = at("uFog");
    p.ambient = at("uAmbient");
    p.sunDirection = at("uSunDirection");
    p.sunColor = at("uSunColor");
    p.lightPosition = at("uLightPosition");
    p.lightColor = at("uLightColor");
    p.lightDirection = at("uLightDirection");
    p.shadowMatrix = at("uShadowMatrix");
    p.shadowOffset = at("uShadowOffset");
    p.inverseViewProjection = at("uInverseViewProjection");
    p.zenith = at("uZenith");
    p.horizon = at("uHorizon");
    // Texture units are part of the program's own state, so setting them once here lasts for its
    // lifetime. They have to match the units DrawItem, DrawSky and Draw bind to.
    glUseProgram(p.id);
    glUniform1i(at("uMainTex"), kMainUnit);
    glUniform1i(at("uSkyTex"), kMainUnit);
    glUniform1i(at("uEmissionTex"), kEmissionUnit);
    glUniform1i(at("uShadowMap"), kShadowUnit);
    glUseProgram(0);
    return true;
}

// GL ignores the name 0 in these calls, so an unmade or half-made target can be passed.
void DeleteTarget(Target& t) {
    glDeleteFramebuffers(1, &t.fbo);
    glDeleteRenderbuffers(1, &t.color);
    glDeleteRenderbuffers(1, &t.depth);
    t = Target{};
}

// (Re)makes an offscreen target of the given size; depth only when it is drawn into.
bool EnsureTarget(Target& t, int w, int h, int samples, bool withDepth) {
    // withDepth is not part of this comparison, so a given Target must be asked for with the same
    // value each time: offscreen with depth, resolved without.
    if (t.fbo && t.width == w && t.height == h && t.samples == samples) return true;
    DeleteTarget(t);
    glGenFramebuffers(1, &t.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glGenRenderbuffers(1, &t.color);
    glBindRenderbuffer(GL_RENDERBUFFER, t.color);
    // Zero samples gives ordinary single-sample storage, so one call covers both kinds of target.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, w, h);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, t.color);
    if (withDepth) {
        glGenRenderbuffers(1, &t.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, w, h);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    t.width = w, t.height = h, t.samples = samples;
    // A failed target is taken apart again, so the next call starts from nothing instead of
    // finding a matching size.
    if (!ok) DeleteTarget(t);
    return ok;
}

// Whether the bound draw framebuffer can be drawn into directly: a depth buffer of at least 24
// bits (16 bits make distant road strips flicker over the ground).
bool BoundTargetHasDepth(GLint fbo) {
    // The window's own framebuffer names its depth buffer differently from a framebuffer object.
    GLenum attachment = fbo == 0 ? GL_DEPTH : GL_DEPTH_ATTACHMENT;
    GLint type = GL_NONE, bits = 0;
    glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, attachment,
                                          GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &type);
    // Asking for the depth size of an attachment that is not there would raise a GL error.
    if (type == GL_NONE) return false;
    glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, attachment,
                                          GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &bits);
    return bits >= 24;
}

}  // namespace

const QualityPreset& QualityPresetFor(int level) {
    // Levels outside the table take the nearest end: -1 gives the first preset and 9 the last. The
    // upper bound must follow the number of rows in kPresets.
    return kPresets[std::clamp(level, 0, 3)];
}

// Holds all GL objects and the working lists of a frame. Scene pointers in the lists are raw and
// are collected anew by each Draw, so they must not be relied on between frames.
struct GlRenderer::Impl {
    bool ready = false;
    // Pointers to the entries are handed out and kept in program while further mixes are being
    // added, so the container must not move its elements on insertion; a map does not.
    std::map<unsigned, Program> meshPrograms;  // by features; id 0 when it failed
    Program depth, sky, skyTextured;
    GLuint white = 0, emptyVao = 0, sampler = 0;
    GLuint shadowFbo = 0, shadowMap = 0;
    // shadowSize is 0 before the map is made and -1 once making it has failed.
    int shadowSize = 0, maxSamples = 0;
    Target offscreen, resolved;

    std::unordered_map<const Mesh*, GpuMesh> meshes;
    std::unordered_map<const Texture*, GpuTexture> textures;

    const Scene* scene = nullptr;
    // The scene's ambientRefreshes count that skyAmbient was last brought up to date with.
    unsigned seenRefreshes = 0;
    bool ambientFromSky = false;
    Color skyAmbient;

    long long frames = 0;
    long long passes = 0;  // a frame's main view, then each overlay: the frame uniforms change
    int drawn = 0, culled = 0, outside = 0;

    // Per frame, kept to reuse their storage.
    const Camera* camera = nullptr;
    std::vector<const Camera*> overlays;  // partial-rect cameras over the main view, by depth
    const Light* sun = nullptr;
    std::vector<const MeshRenderer*> renderers;
    std::vector<const Light*> lamps;
    std::vector<FrameLight> lights;                       // the lamps in use, nearest first
    std::vector<Item> all, opaque, transparent, casters;  // all: every renderer, placed
    Mat4 lightViewProjection;
    gl::Frustum lightFrustum{};

    // Uniforms shared by a frame's mesh programs.
    struct FrameUniforms {
        Mat4 viewProjection, shadowMatrix;
        Vec3 toSun;
        Color fog, ambient, sunColor;
        float fogDensity = 0, shadowOffset = 0;
    } frame;

    // Per draw state, to skip redundant calls.
    Program* program = nullptr;
    // What the two texture units hold, with 0 for unknown or nothing, which forces a bind on the
    // next textured draw.
    GLuint boundMain = 0, boundEmission = 0;
    // -1 is unknown, 0 is culling off, 1 is clockwise front faces, 2 is counter-clockwise front
    // faces.
    int cullState = -1;
    int lampsPerDraw = 0;

    bool Init();
    void Forget();
    void Shutdown();

    GpuMesh* MeshFor(const std::shared_ptr<Mesh>& m);
    void Upload(GpuMesh& g, const Mesh& m);
    GLuint TextureFor(Texture* t);
    void Fail(GpuTexture& g, const Texture& t, const std::string& why);

    void Draw(Scene& scene, int width, int height, int level);
    void Gather(const Scene& scene);
    View ViewFor(const Camera* cam, int width, int height) const;
    void DrawPass(const Environment& env, const View& v, unsigned features);
    void PickFrameLamps(const View& v, float drawDistance);
    bool EnsureShadowMap(int size);
    void PlaceShadows(const View& v, int size, float drawDistance);
    // Places every renderer (when `place`; a mirror reuses the main view's placing), then
    // sorts what the view sees into the opaque and transparent lists and the shadow casters.
    void SortItems(const View& v, float drawDistance, bool shadows, bool place = true);
    Color Ambient(const Environment& env);
    void SetFrameUniforms(const Environment& env, const View& v);
    void ShadowPass();
    Program* MeshProgram(unsigned features);
    void Use(Program& p);
    void SetCull(const GpuMesh& g, float det);
    void DrawItem(const Item& it, unsigned frameFeatures);
    int PickLamps(const Item& it, int picked[]) const;
    void UploadLamps(const int picked[], int count);
    void DrawSky(const Environment& env, const View& v);
    void Present(GLint target, int w, int h, int width, int height, int samples);
    void RestoreState(GLint target, GLint readTarget, int width, int height);
    void ForgetDeadMeshes();
};

// Sets up what drawing needs from the start. A failure at any step runs Shutdown on whatever
// exists by then and leaves ready false, so Init can be called again.
bool GlRenderer::Impl::Init() {
    if (ready) return true;
    // Comes before any other GL work, as the objects and shaders below rely on 3.3.
    if (epoxy_gl_version() < 33) {
        Log::Error("renderer: OpenGL 3.3 is needed, this context offers " +
                   std::to_string(epoxy_gl_version() / 10) + "." +
                   std::to_string(epoxy_gl_version() % 10));
        return false;
    }
    using namespace gl::shaders;
    // The plainest mesh programs now, to find out early whether GL works; the rest as needed.
    bool ok = MeshProgram(kLit) && MeshProgram(0) &&
              Link(depth, kDepthVertex, kDepthFragment, "", "shadow depth") &&
              Link(sky, kSkyVertex, kSkyFragment, "", "sky") &&
              Link(skyTextured, kSkyVertex, kSkyFragment, "#define TEXTURED\n", "textured sky");
    if (!ok) {
        Shutdown();
        return false;
    }

    // One white pixel for TextureId to hand out when a texture cannot be used.
    const unsigned char px[4] = {255, 255, 255, 255};
    glGenTextures(1, &white);
    glBindTexture(GL_TEXTURE_2D, white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindTexture(GL_TEXTURE_2D, 0);

    // Mesh textures repeat; the textures' own state (clamped) serves the on-screen controls.
    glGenSamplers(1, &sampler);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);

    // The core profile refuses to draw without a vertex array bound, even for the sky, which reads
    // no vertex attributes.
    glGenVertexArrays(1, &emptyVao);
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);

    // GL keeps an error flag until it is read, so one check here covers the calls above.
    GLenum err = glGetError();
    if (err != GL_NO_ERROR) {
        Log::Error("renderer: OpenGL error " + std::to_string(err) + " while setting up");
        Shutdown();
        return false;
    }
    ready = true;
    return true;
}

// Drops what was uploaded for a scene's meshes and textures but keeps programs, shadow map and
// targets, which do not depend on the scene.
void GlRenderer::Impl::Forget() {
    for (auto& [m, g] : meshes) {
        glDeleteVertexArrays(1, &g.vao);
        glDeleteBuffers(1, &g.vbo);
        glDeleteBuffers(1, &g.ibo);
    }
    meshes.clear();
    for (auto& [t, g] : textures) glDeleteTextures(1, &g.id);
    textures.clear();
}

// Also runs after a partly failed Init, so it has to cope with objects that were not made; GL
// ignores deletes of 0. The names are zeroed afterwards so that a later Init starts clean and
// nothing is deleted twice.
void GlRenderer::Impl::Shutdown() {
    Forget();
    for (auto& [features, p] : meshPrograms) glDeleteProgram(p.id);
    meshPrograms.clear();
    for (Program* p : {&depth, &sky, &skyTextured}) {
        glDeleteProgram(p->id);
        *p = Program{};
    }
    glDeleteTextures(1, &white);
    glDeleteSamplers(1, &sampler);
    glDeleteVertexArrays(1, &emptyVao);
    glDeleteFramebuffers(1, &shadowFbo);
    glDeleteTextures(1, &shadowMap);
    white = sampler = emptyVao = shadowFbo = shadowMap = 0;
    // This also clears the failed mark, so the shadow map is tried again after the next Init.
    shadowSize = 0;
    DeleteTarget(offscreen);
    DeleteTarget(resolved);
    scene = nullptr;
    ready = false;
}

// Returns the up-to-date GL copy, uploading it on first sight or after a version change, or null
// when no usable triangle is left. Changing a mesh's vertices without bumping its version
// therefore goes unnoticed here.
GpuMesh* GlRenderer::Impl::MeshFor(const std::shared_ptr<Mesh>& m) {
    GpuMesh& g = meshes[m.get()];
    // A dead mesh's address can come back for a new one; the weak pointer tells them apart.
    if (!g.vao || g.version != m->version || g.mesh.lock() != m) {
        Upload(g, *m);
        g.mesh = m;
        g.version = m->version;
    }
    return g.count ? &g : nullptr;
}

// Interleaves the vertices as 8 floats each: position, normal, UV. The GL names are made on the
// first call and reused afterwards, so a changed mesh replaces its data in place.
void GlRenderer::Impl::Upload(GpuMesh& g, const Mesh& m) {
    size_t n = m.vertices.size();
    std::vector<float> v(n * 8);
    for (size_t i = 0; i < n; ++i) {
        float* p = &v[i * 8];
        // Normals and UVs may be shorter than the vertex list; the gaps get an upward normal and a
        // default UV rather than a read past the end.
        Vec3 nrm = i < m.normals.size() ? m.normals[i] : Vec3::Up();
        Vec2 uv = i < m.uv.size() ? m.uv[i] : Vec2{};
        p[0] = m.vertices[i].x, p[1] = m.vertices[i].y, p[2] = m.vertices[i].z;
        p[3] = nrm.x, p[4] = nrm.y, p[5] = nrm.z;
        p[6] = uv.x, p[7] = uv.y;
    }
    // Triangles with an index past the vertices would read outside the buffer: drop them.
    std::vector<std::uint32_t> idx;
    idx.reserve(m.indices.size());
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3)
        if (m.indices[i] < n && m.indices[i + 1] < n && m.indices[i + 2] < n)
            idx.insert(idx.end(), {m.indices[i], m.indices[i + 1], m.indices[i + 2]});

    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ibo);
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        // The vertex array remembers its index buffer but not the current GL_ARRAY_BUFFER. That is
        // why the branch for an existing mesh rebinds the vertex buffer alone.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
        // 32 bytes a vertex, with the normal 12 bytes in and the UV 24 bytes in. The attribute
        // slots 0, 1 and 2 must agree with the shaders.
        const GLsizei stride = 8 * sizeof(float);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(3 * sizeof(float)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(6 * sizeof(float)));
    } else {
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    }
    // A mesh whose version has moved has changed at least once and may well change again, so the
    // driver is told to expect that.
    GLenum usage = m.version ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    glBufferData(GL_ARRAY_BUFFER, v.size() * sizeof(float), v.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, idx.size() * sizeof(std::uint32_t), idx.data(), usage);
    glBindVertexArray(0);
    // Counts the indices kept after filtering, not those in the mesh.
    g.count = static_cast<GLsizei>(idx.size());
    g.winding = gl::OutsideWinding(m);
}

// Logs a texture once per version, then marks it so that TextureFor stops retrying it.
void GlRenderer::Impl::Fail(GpuTexture& g, const Texture& t, const std::string& why) {
    if (!g.failed || g.version != t.version)
        Log::Error("texture \"" + t.source + "\" cannot be loaded (" + why +
                   "); drawn in plain colour");
    g.failed = true;
    g.version = t.version;
}

// Returns the GL name for a texture, decoding its file first if it has no pixels yet, or 0 when
// there is nothing to draw with. An upload leaves the texture bound to the main unit, so callers
// must look up every texture they need before binding any.
GLuint GlRenderer::Impl::TextureFor(Texture* t) {
    if (!t) return 0;
    GpuTexture& g = textures[t];
    // Success and failure are both remembered for this version, so a missing file is not looked
    // for on each draw.
    if (g.version == t->version && (g.id || g.failed)) return g.id;
    if (t->rgba.empty()) {
        std::string why = "it has neither pixels nor a file";
        if (t->source.empty() || !LoadTexturePixels(TextureFilePath(t->source), *t, why)) {
            Fail(g, *t, why);
            return g.id;  // a previous upload, if any, stays in use
        }
    }
    // glTexImage2D reads width x height x 4 bytes from the pointer without knowing the buffer's
    // length, so the sizes have to agree exactly: 256 x 256 needs 262144 bytes.
    if (t->width <= 0 || t->height <= 0 || t->width > kMaxTextureSide ||
        t->height > kMaxTextureSide ||
        t->rgba.size() != static_cast<size_t>(t->width) * t->height * 4) {
        Fail(g, *t,
             "its pixels do not make " + std::to_string(t->width) + "x" +
                 std::to_string(t->height) + " RGBA");
        return g.id;
    }
    if (!g.id) glGenTextures(1, &g.id);
    glActiveTexture(GL_TEXTURE0 + kMainUnit);
    glBindTexture(GL_TEXTURE_2D, g.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t->width, t->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 t->rgba.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The upload has just replaced what the main unit held. Without this note DrawItem could skip
    // a bind it needs.
    boundMain = g.id;
    // Read after loading, because LoadTexturePixels bumps the version itself; a value saved
    // earlier would cause a second upload.
    g.version = t->version;
    g.failed = false;
    return g.id;
}

// Works out the ambient light for a pass. The sky's colour is sampled again only when a refresh
// has been asked for, so a changed skybox has no effect here until RefreshAmbient is called; the
// blend with the scene's own ambient is done on each call.
Color GlRenderer::Impl::Ambient(const Environment& env) {
    if (env.ambientRefreshes != seenRefreshes) {
        seenRefreshes = env.ambientRefreshes;
        ambientFromSky = env.skybox != nullptr;
        if (ambientFromSky) {
            Color c = env.skybox->color;
            // A plain sky counts as halfway between its zenith and horizon colours.
            Color avg = Mix(c, Horizon(c), 0.5f);
            Texture* t = env.skybox->mainTexture;
            if (t && TextureFor(t) && !t->rgba.empty()) {
                // A sky texture tints the light by its mean colour; a sparse sample will do.
                double sum[3] = {};
                // At most about 4096 pixels are wanted: a 1024 x 1024 texture has 1048576, so
                // every 256th is read. Small textures use a step of 1.
                size_t pixels = t->rgba.size() / 4, step = std::max<size_t>(1, pixels / 4096);
                size_t count = 0;
                for (size_t i = 0; i < pixels; i += step, ++count)
                    for (int k = 0; k < 3; ++k) sum[k] += t->rgba[i * 4 + k];
                // Turns byte sums into a mean between 0 and 1, which then scales the sky
                // material's colour.
                float s = 1.0f / (255.0f * count);
                c = {c.r * float(sum[0]) * s, c.g * float(sum[1]) * s, c.b * float(sum[2]) * s};
                avg = c;
            }
            skyAmbient = avg;
        }
    }
    if (!ambientFromSky) return env.ambient;
    // Tinted by the sky and dimmed under a darker one (rain, dusk, night): the scene's own
    // ambient light is the light of a clear day.
    Color a = Mix(env.ambient, skyAmbient, 0.5f);
    // A sky of brightness 0.3 gives k = 0.5; one of 0.1 would give 0.17 and is held at 0.3; from
    // 0.6 upwards k is 1.
    float k = std::clamp(Brightness(skyAmbient) / kDaylightSky, kNightAmbient, 1.0f);
    return {a.r * k, a.g * k, a.b * k, 1};
}

// Finds or compiles the program for a feature mix. A mix that fails stays in the map with id 0, so
// it is compiled and logged once and gives null from then on.
Program* GlRenderer::Impl::MeshProgram(unsigned f) {
    auto found = meshPrograms.find(f);
    if (found != meshPrograms.end()) return found->second.id ? &found->second : nullptr;
    std::vector<std::string> words = {f & kLit ? "LIT" : "UNLIT"};
    if (f & kShadows) words.push_back("SHADOWS");
    if (f & kTexture) words.push_back("TEXTURE");
    if (f & kEmissionMap) words.push_back("EMISSION_MAP");
    if (f & kFog) words.push_back("FOG");
    if (unsigned lamps = f >> kLampShift) words.push_back("LAMPS " + std::to_string(lamps));
    std::string defines, name = "mesh";
    // Feature value 81 becomes the defines LIT, FOG and LAMPS 2, and the name used in log messages
    // becomes mesh LIT FOG LAMPS 2.
    for (const std::string& w : words) defines += "#define " + w + "\n", name += " " + w;
    Program& p = meshPrograms[f];
    Link(p, gl::shaders::kMeshVertex, gl::shaders::kMeshFragment, defines.c_str(), name.c_str());
    return p.id ? &p : nullptr;
}

// Makes p current and brings its per-view uniforms up to date. Uniform values live in the program,
// so each program needs them once per pass, however often drawing switches back to it.
void GlRenderer::Impl::Use(Program& p) {
    if (program != &p) {
        glUseProgram(p.id);
        program = &p;
    }
    if (p.frame == passes) return;
    p.frame = passes;
    const FrameUniforms& u = frame;
    glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, u.viewProjection.m);
    glUniform4f(p.fog, u.fog.r, u.fog.g, u.fog.b, u.fogDensity);
    glUniform3f(p.ambient, u.ambient.r, u.ambient.g, u.ambient.b);
    glUniform3f(p.sunDirection, u.toSun.x, u.toSun.y, u.toSun.z);
    glUniform3f(p.sunColor, u.sunColor.r, u.sunColor.g, u.sunColor.b);
    glUniformMatrix4fv(p.shadowMatrix, 1, GL_FALSE, u.shadowMatrix.m);
    glUniform1f(p.shadowOffset, u.shadowOffset);
    p.lamps.assign(1, -1);  // unknown: upload on the next draw
}

// Picks the culling for a mesh from its winding. Mixed winding draws both sides, as no single
// front face would suit every triangle. A transform with a negative determinant mirrors the mesh
// and so turns its winding round.
void GlRenderer::Impl::SetCull(const GpuMesh& g, float det) {
    int want = 0;
    if (g.winding != Winding::Mixed) {
        bool cw = g.winding == Winding::Clockwise;
        if (det < 0) cw = !cw;
        want = cw ? 1 : 2;
    }
    if (want == cullState) return;
    if (want == 0) {
        glDisable(GL_CULL_FACE);
    } else {
        // Culling is already on when switching between the two windings, so just the front face
        // changes then.
        if (cullState <= 0) glEnable(GL_CULL_FACE);
        glFrontFace(want == 1 ? GL_CW : GL_CCW);
    }
    cullState = want;
}

// Takes the first lamps whose reach touches the item's bounding sphere. Since lights is ordered by
// distance from the main eye, the ones nearest the viewer win when more would fit, not the ones
// nearest the item. picked needs room for lampsPerDraw entries.
int GlRenderer::Impl::PickLamps(const Item& it, int picked[]) const {
    int n = 0;
    for (size_t i = 0; i < lights.size() && n < lampsPerDraw; ++i) {
        const FrameLight& l = lights[i];
        if (Distance(l.position, it.sphere.center) < l.range + it.sphere.radius)
            picked[n++] = static_cast<int>(i);
    }
    return n;
}

void GlRenderer::Impl::UploadLamps(const int picked[], int n) {
    // Comparing indices is enough, because lights stays the same for the whole frame and Use
    // clears this record at each new pass.
    if (program->lamps.size() == static_cast<size_t>(n) &&
        std::equal(picked, picked + n, program->lamps.begin()))
        return;
    program->lamps.assign(picked, picked + n);
    float pos[kMaxLightsPerDraw * 4] = {}, col[kMaxLightsPerDraw * 4] = {},
                                  dir[kMaxLightsPerDraw * 4] = {};
    for (int k = 0; k < n; ++k) {
        const FrameLight& l = lights[picked[k]];
        float* p = pos + k * 4;
        float* c = col + k * 4;
        float* d = dir + k * 4;
        p[0] = l.position.x, p[1] = l.position.y, p[2] = l.position.z;
        // The inverse square of the range spares the shader a division: a range of 10 gives 0.01.
        // Gather lets in no lamp with a range of zero or less.
        p[3] = 1.0f / (l.range * l.range);
        c[0] = l.color.r, c[1] = l.color.g, c[2] = l.color.b, c[3] = l.cosEdge;
        d[0] = l.direction.x, d[1] = l.direction.y, d[2] = l.direction.z, d[3] = l.edgeScale;
    }
    glUniform4fv(program->lightPosition, n, pos);
    glUniform4fv(program->lightColor, n, col);
    glUniform4fv(program->lightDirection, n, dir);
}

// Draws one item with the smallest feature mix that fits it: the frame's features, less lighting
// for an unlit material, plus its textures and the number of lamps that reach it.
void GlRenderer::Impl::DrawItem(const Item& it, unsigned frameFeatures) {
    GpuMesh* g = MeshFor(it.renderer->mesh);
    if (!g) return;
    const Material& m = *it.material;
    // Both lookups come before any bind below, since an upload in either one takes over the main
    // unit.
    GLuint main = TextureFor(m.mainTexture), emission = TextureFor(m.emissionMap);
    unsigned f = frameFeatures;
    // Without kLit no lamps are picked either, so unlit items need fewer different programs.
    if (it.unlit) f &= ~(kLit | kShadows);
    if (main) f |= kTexture;
    if (emission) f |= kEmissionMap;
    int picked[kMaxLightsPerDraw];
    int lamps = f & kLit ? PickLamps(it, picked) : 0;
    f |= unsigned(lamps) << kLampShift;
    Program* p = MeshProgram(f);
    if (!p) p = MeshProgram(f & kLit);  // the plain program stands in for a broken mix
    if (!p) return;
    Use(*p);
    if (lamps > 0) UploadLamps(picked, lamps);

    float normal[9];
    // The determinant's sign is what SetCull uses to spot a mirrored transform.
    float det = gl::NormalMatrix(it.world, normal);
    glUniformMatrix4fv(p->model, 1, GL_FALSE, it.world.m);
    glUniformMatrix3fv(p->normalMatrix, 1, GL_FALSE, normal);
    glUniform4f(p->color, m.color.r, m.color.g, m.color.b, m.color.a);
    glUniform3f(p->emission, m.emission.r, m.emission.g, m.emission.b);
    if (main && main != boundMain) {
        glActiveTexture(GL_TEXTURE0 + kMainUnit);
        glBindTexture(GL_TEXTURE_2D, main);
        boundMain = main;
    }
    if (emission && emission != boundEmission) {
        glActiveTexture(GL_TEXTURE0 + kEmissionUnit);
        glBindTexture(GL_TEXTURE_2D, emission);
        boundEmission = emission;
    }
    SetCull(*g, det);
    glBindVertexArray(g->vao);
    glDrawElements(GL_TRIANGLES, g->count, GL_UNSIGNED_INT, nullptr);
    // A software rasteriser starts on work only once it is flushed; handing it over in parts
    // lets it draw while the rest is still being submitted.
    if (++drawn % kFlushEvery == 0) glFlush();
}

// Draws the casters' depth as seen from the sun. Runs before the views, whose lit surfaces then
// read the map, and leaves the shadow framebuffer bound for Draw to replace.
void GlRenderer::Impl::ShadowPass() {
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
    glViewport(0, 0, shadowSize, shadowSize);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Both sides cast: planes and strips are one-sided to the eye but not to the sun.
    glDisable(GL_CULL_FACE);
    cullState = 0;
    // Pushes the stored depths slightly away from the sun, so that a lit surface does not shade
    // itself through rounding.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2.0f);
    glUseProgram(depth.id);
    // The program was switched without Use, so the record is cleared; otherwise Use could skip a
    // switch it needs.
    program = nullptr;
    glUniformMatrix4fv(depth.viewProjection, 1, GL_FALSE, lightViewProjection.m);
    for (const Item& it : casters) {
        GpuMesh* g = MeshFor(it.renderer->mesh);
        if (!g) continue;
        glUniformMatrix4fv(depth.model, 1, GL_FALSE, it.world.m);
        glBindVertexArray(g->vao);
        glDrawElements(GL_TRIANGLES, g->count, GL_UNSIGNED_INT, nullptr);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

// Fills the background behind the opaque surfaces. The caller checks that there is a skybox. If
// its texture cannot be used, the plain gradient program takes over.
void GlRenderer::Impl::DrawSky(const Environment& env, const View& v) {
    const Material* m = env.skybox;
    GLuint tex = m->mainTexture ? TextureFor(m->mainTexture) : 0;
    const Program& p = tex ? skyTextured : sky;
    glUseProgram(p.id);
    program = nullptr;
    // The eye's position is left out, so the sky turns with the camera but does not shift as it
    // moves.
    Mat4 rotationOnly = gl::ViewMatrix(Vec3{}, v.rotation);
    Mat4 inv = (v.projection * rotationOnly).Inverse();
    glUniformMatrix4fv(p.inverseViewProjection, 1, GL_FALSE, inv.m);
    // In fog the horizon takes the fog's colour, so distant ground fades into the sky without a
    // visible edge.
    Color horizon = env.fog ? env.fogColor : Horizon(m->color);
    glUniform3f(p.zenith, m->color.r, m->color.g, m->color.b);
    glUniform3f(p.horizon, horizon.r, horizon.g, horizon.b);
    if (tex) {
        glActiveTexture(GL_TEXTURE0 + kMainUnit);
        glBindTexture(GL_TEXTURE_2D, tex);
        boundMain = tex;
    }
    // Only where nothing was drawn: the far plane passes a depth test of less-or-equal.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    cullState = 0;
    glBindVertexArray(emptyVao);
    // Three vertices with no buffer behind them; the vertex shader has to place them itself.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // Depth writing and the strict test are put back for the surfaces and views that follow.
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
}

// Sorts the scene's active, enabled components into the frame's lists. Objects are skipped when
// they or a parent are inactive, so later steps need not check again.
void GlRenderer::Impl::Gather(const Scene& sc) {
    camera = nullptr;
    overlays.clear();
    sun = nullptr;
    renderers.clear();
    lamps.clear();
    const Light* firstDirectional = nullptr;
    for (auto& o : sc.objects) {
        if (!o->activeInHierarchy()) continue;
        for (auto& c : o->components()) {
            if (!c->enabled) continue;
            if (auto* r = dynamic_cast<const MeshRenderer*>(c.get())) {
                if (r->mesh && !r->mesh->indices.empty()) renderers.push_back(r);
            } else if (auto* l = dynamic_cast<const Light*>(c.get())) {
                if (l->type == Light::Type::Directional) {
                    // Directional lights do not join the lamps; the first one is kept as a
                    // fallback sun.
                    if (!firstDirectional) firstDirectional = l;
                } else if (l->intensity > 0 && l->range > 0) {
                    lamps.push_back(l);
                }
            } else if (auto* cam = dynamic_cast<const Camera*>(c.get())) {
                // Full-screen cameras compete to be the main view. The comparison is strict, so of
                // two with equal depth the first in the scene wins.
                if (!cam->FullScreen())
                    overlays.push_back(cam);
                else if (!camera || cam->depth > camera->depth)
                    camera = cam;
            }
        }
    }
    // Mirrors: the partial cameras above the main view, lowest depth first.
    if (camera)
        overlays.erase(
            std::remove_if(overlays.begin(), overlays.end(),
                           [this](const Camera* c) { return c->depth <= camera->depth; }),
            overlays.end());
    // A stable sort keeps scene order between mirrors of equal depth, so overlapping ones do not
    // swap places from frame to frame.
    std::stable_sort(overlays.begin(), overlays.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    // The scene's sun, or while it is off (or unset) the first directional light on.
    const Light* s = sc.environment.sun;
    sun = s && s->isActiveAndEnabled() ? s : firstDirectional;
}

// Builds the matrices and frustum for a camera. Without one, the eye stands at (0, 5, -15) looking
// at the origin, so a scene with no camera still shows something. The height must not be zero,
// since the aspect ratio divides by it.
View GlRenderer::Impl::ViewFor(const Camera* camera, int w, int h) const {
    View v;
    if (camera) {
        const GameObject& o = camera->gameObject();
        v.position = o.position();
        v.rotation = o.rotation();
        v.fov = camera->fieldOfView;
        v.nearZ = camera->nearClip;
        v.farZ = camera->farClip;
        v.background = camera->background;
    } else {
        v.position = {0, 5, -15};
        v.rotation = Quat::LookRotation(Vec3{0, 0, 0} - v.position);
    }
    v.forward = v.rotation * Vec3::Forward();
    v.view = gl::ViewMatrix(v.position, v.rotation);
    v.projection = gl::PerspectiveLH(v.fov, float(w) / float(h), v.nearZ, v.farZ);
    // The view matrix is applied first and the projection second; the frustum planes below come
    // from this product.
    v.viewProjection = v.projection * v.view;
    v.frustum = gl::FrustumOf(v.viewProjection);
    return v;
}

// Reduces the scene's lamps to the few nearest the main view and precomputes their shader values.
// Mirrors use the same list.
void GlRenderer::Impl::PickFrameLamps(const View& v, float drawDistance) {
    lights.clear();
    for (const Light* l : lamps) {
        const GameObject& o = l->gameObject();
        Vec3 p = o.position();
        float d = Distance(p, v.position);
        // The lamp's reach counts, not its position: at 410 m with a range of 15 and a draw
        // distance of 400 it stays, because its light comes as near as 395 m.
        if (d - l->range > drawDistance || !gl::SphereInFrustum(v.frustum, p, l->range)) continue;
        FrameLight fl;
        fl.position = p;
        fl.direction = o.forward();
        fl.color = {l->color.r * l->intensity, l->color.g * l->intensity, l->color.b * l->intensity,
                    1};
        fl.range = l->range;
        // No cosine is below -1, so every direction lies inside this cone.
        fl.cosEdge = -2;  // a point light: no cone
        fl.edgeScale = 0;
        if (l->type == Light::Type::Spot) {
            // The outer fifth of the half angle is the soft rim. An angle of 60 gives cosines
            // 0.866 at the edge and 0.914 at 24 degrees, so edgeScale is about 21; very narrow
            // cones are held at 1000.
            float half = std::clamp(l->spotAngle, 1.0f, 179.0f) * 0.5f * kDeg2Rad;
            fl.cosEdge = std::cos(half);
            fl.edgeScale = 1.0f / std::max(1e-3f, std::cos(half * 0.8f) - fl.cosEdge);
        }
        fl.distance = d;
        lights.push_back(fl);
    }
    std::sort(lights.begin(), lights.end(),
              [](const FrameLight& a, const FrameLight& b) { return a.distance < b.distance; });
    // Cut after sorting, so the farthest lamps are the ones dropped.
    if (lights.size() > kMaxFrameLights) lights.resize(kMaxFrameLights);
}

// Makes the depth texture and its framebuffer, or resizes them when the quality level asks for
// another size. A failure is logged once and remembered until Shutdown, so later frames go on
// without shadows.
bool GlRenderer::Impl::EnsureShadowMap(int size) {
    if (shadowSize == size) return true;
    if (shadowSize < 0) return false;  // failed before
    if (!shadowMap) glGenTextures(1, &shadowMap);
    glBindTexture(GL_TEXTURE_2D, shadowMap);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT,
                 GL_FLOAT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
    const float border[4] = {1, 1, 1, 1};  // outside the map is lit
    glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, border);
    // Sampling then returns the result of a depth comparison instead of the depth, and linear
    // filtering blends neighbouring results into softer edges.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindTexture(GL_TEXTURE_2D, 0);
    if (!shadowFbo) glGenFramebuffers(1, &shadowFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap, 0);
    // There is no colour attachment, so drawing and reading colour must be turned off for the
    // framebuffer to count as complete.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    shadowSize = size;
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("renderer: the shadow map cannot be made; drawing without shadows");
        shadowSize = -1;
    }
    return shadowSize > 0;
}

// The shadowed area: a square around the view, snapped to whole texels so its edges do not
// crawl as the camera moves.
void GlRenderer::Impl::PlaceShadows(const View& v, int size, float drawDistance) {
    // Texels of 12.5 cm at every map size: bigger maps cover more ground.
    float radius = std::min(size / 16.0f, drawDistance);
    // A 1024 map has a radius of 64 m and 128 / 1024 = 0.125 m texels. A shorter draw distance
    // shrinks the radius and makes the texels finer.
    float texel = 2 * radius / size;
    // The light's view has rotation but no position, so its coordinates are fixed to the world;
    // rounding them to texels below would achieve nothing if the origin moved with the camera.
    Mat4 lightView = gl::ViewMatrix(Vec3{}, Quat::LookRotation(sun->gameObject().forward()));
    // The centre lies half a radius ahead of the eye, so more of the map covers what is in front
    // than what is behind.
    Vec3 c = lightView.MultiplyPoint(v.position + v.forward * (radius * 0.5f));
    // With 0.125 m texels, 10.30 becomes 10.25; the area then moves in whole texels.
    c.x = std::floor(c.x / texel) * texel;
    c.y = std::floor(c.y / texel) * texel;
    // The near side is pulled back towards the sun, so that tall or distant casters outside the
    // square's depth still reach the map.
    Mat4 lightProjection = gl::OrthoLH(c.x - radius, c.x + radius, c.y - radius, c.y + radius,
                                       c.z - radius - kCasterReach, c.z + radius);
    lightViewProjection = lightProjection * lightView;
    lightFrustum = gl::FrustumOf(lightViewProjection);
    Mat4 bias;  // clip space to texture space
    // Maps -1 to 0 and 1 to 1 on each axis: half the value plus a half.
    bias.m[0] = bias.m[5] = bias.m[10] = 0.5f;
    bias.m[12] = bias.m[13] = bias.m[14] = 0.5f;
    frame.shadowMatrix = bias * lightViewProjection;
    frame.shadowOffset = texel * 1.5f;
}

// Needs PlaceShadows to have run first when shadows is true, since casters are tested against
// lightFrustum. A mirror passes false for both flags: the shadow map is already drawn by then, and
// the items are already placed.
void GlRenderer::Impl::SortItems(const View& v, float drawDistance, bool shadows, bool place) {
    // Static because items keep a pointer to it after this call returns.
    static const Material kDefaultMaterial;
    if (place) {
        all.clear();
        for (const MeshRenderer* r : renderers) {
            Item it;
            it.renderer = r;
            it.material = r->material() ? r->material() : &kDefaultMaterial;
            it.world = r->gameObject().LocalToWorld();
            it.sphere = gl::WorldSphere(r->mesh->bounds, it.world);
            it.unlit = it.material->unlit;
            all.push_back(it);
        }
    }
    opaque.clear();
    transparent.clear();
    casters.clear();
    // Taken by copy, so this view's distance goes into its lists and the shared placing in all
    // stays as it was.
    for (Item it : all) {
        const MeshRenderer* r = it.renderer;
        it.distance = Distance(it.sphere.center, v.position);
        bool inRange = it.distance - it.sphere.radius <= drawDistance;
        // Casters are tested against the light's frustum and not the view's: something off screen
        // can still throw its shadow into the picture.
        if (shadows && inRange && r->castShadows && !it.material->transparent &&
            gl::SphereInFrustum(lightFrustum, it.sphere.center, it.sphere.radius))
            casters.push_back(it);
        if (!inRange)
            ++culled;
        else if (!gl::SphereInFrustum(v.frustum, it.sphere.center, it.sphere.radius))
            ++outside;
        else
            (it.material->transparent ? transparent : opaque).push_back(it);
    }
    // Opaque nearest first, so hidden pixels fail the depth test before they are shaded;
    // transparent farthest first.
    std::sort(opaque.begin(), opaque.end(),
              [](const Item& a, const Item& b) { return a.distance < b.distance; });
    // Blending depends on order, as each surface is mixed with what is already behind it.
    std::sort(transparent.begin(), transparent.end(),
              [](const Item& a, const Item& b) { return a.distance > b.distance; });
}

// Collects the values Use uploads to each program on its first draw in a pass. The shadow matrix
// and offset are not touched, so mirrors keep those PlaceShadows set for the main view.
void GlRenderer::Impl::SetFrameUniforms(const Environment& env, const View& v) {
    frame.viewProjection = v.viewProjection;
    frame.ambient = Ambient(env);
    // A light shines along its forward axis, so the direction towards the sun is the reverse.
    // Without a sun the direction is up and the colour black, so it adds no light.
    frame.toSun = sun ? -sun->gameObject().forward().Normalized() : Vec3::Up();
    frame.sunColor = sun ? Color{sun->color.r * sun->intensity, sun->color.g * sun->intensity,
                                 sun->color.b * sun->intensity, 1}
                         : Color{0, 0, 0, 1};
    frame.fog = env.fogColor;
    // exp(-density * depth) taken as exp2 of a scaled depth, a little cheaper to evaluate.
    frame.fogDensity = std::max(0.0f, env.fogDensity) * 1.44269504f;
}

// Draws one frame. The order matters: gathering gives the camera, the camera gives the view, the
// view places lamps and shadows, and sorting needs all of these.
void GlRenderer::Impl::Draw(Scene& sc, int width, int height, int level) {
    if (!ready || width <= 0 || height <= 0) return;
    // The caches are keyed by address and belong to one scene, so they are emptied when another is
    // passed in.
    if (&sc != scene) {
        Forget();
        scene = &sc;
        seenRefreshes = 0;
        ambientFromSky = false;
    }
    ++frames;
    drawn = culled = outside = 0;
    const QualityPreset& q = QualityPresetFor(level);
    const Environment& env = sc.environment;

    GLint target = 0, readTarget = 0, targetSamples = 0;
    // The caller's framebuffer need not be the window's own, so its bindings are remembered here,
    // before the shadow and offscreen work replaces them.
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &readTarget);
    glGetIntegerv(GL_SAMPLES, &targetSamples);
    int w = std::max(1, static_cast<int>(std::lround(width * q.resolutionScale)));
    int h = std::max(1, static_cast<int>(std::lround(height * q.resolutionScale)));
    int samples = std::min(q.msaaSamples, maxSamples);
    // A multisampled target cannot take a blit; draw into it as it is.
    if (targetSamples > 0) w = width, h = height, samples = 0;
    // Drawing straight into the target saves a copy, but needs the same size, no multisampling of
    // our own and a good enough depth buffer.
    bool direct = w == width && h == height && samples == 0 && BoundTargetHasDepth(target);

    Gather(sc);
    View v = ViewFor(camera, w, h);
    float drawDistance = std::min(q.drawDistance, v.farZ);
    if (q.lampsPerSurface > 0)
        PickFrameLamps(v, drawDistance);
    else
        lights.clear();
    bool shadows = q.shadows && sun && q.shadowMapSize > 0 && EnsureShadowMap(q.shadowMapSize);
    if (shadows) PlaceShadows(v, q.shadowMapSize, drawDistance);
    SortItems(v, drawDistance, shadows);
    lampsPerDraw = std::clamp(q.lampsPerSurface, 0, kMaxLightsPerDraw);

    // From here on GL state is tracked in these fields.
    program = nullptr;
    // Other code has used the context since the last frame, so nothing recorded then can be relied
    // on.
    boundMain = boundEmission = 0;
    cullState = -1;
    // Clears obey the scissor and the write masks, so these are reset before the first one.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);

    if (shadows) ShadowPass();

    GLuint fbo = static_cast<GLuint>(target);
    if (!direct) {
        if (EnsureTarget(offscreen, w, h, samples, true)) {
            fbo = offscreen.fbo;
        } else {
            Log::Error("renderer: the offscreen target cannot be made; drawing directly");
            // The sizes go back to the target's own, so that the viewport and the mirrors'
            // rectangles fit what is now drawn into.
            w = width, h = height, samples = 0;
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glViewport(0, 0, w, h);
    glClearColor(v.background.r, v.background.g, v.background.b, 1);
    glClearDepth(1.0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Sampler objects override the textures' own settings, which gives repeat here. The shadow
    // unit gets none, since its comparison mode is set on the texture.
    glBindSampler(kMainUnit, sampler);
    glBindSampler(kEmissionUnit, sampler);
    if (shadows) {
        glActiveTexture(GL_TEXTURE0 + kShadowUnit);
        glBindTexture(GL_TEXTURE_2D, shadowMap);
    }

    unsigned features = kLit;
    if (shadows) features |= kShadows;
    if (env.fog && env.fogDensity > 0) features |= kFog;
    DrawPass(env, v, features);

    // Mirrors draw over their part of the picture: a depth clear there, and the scene again
    // from their eye. They reuse the main view's shadow map and lamps, which keeps them cheap.
    for (const Camera* cam : overlays) {
        int x0 = static_cast<int>(std::lround(cam->rect.x * w));
        int y0 = static_cast<int>(std::lround(cam->rect.y * h));
        // The far edge is rounded by itself instead of rounding a width, so two rectangles that
        // touch in screen fractions also touch in pixels.
        int x1 = static_cast<int>(std::lround((cam->rect.x + cam->rect.w) * w));
        int y1 = static_cast<int>(std::lround((cam->rect.y + cam->rect.h) * h));
        x0 = std::clamp(x0, 0, w), x1 = std::clamp(x1, 0, w);
        y0 = std::clamp(y0, 0, h), y1 = std::clamp(y1, 0, h);
        // Skips mirrors that are off screen or thinner than a pixel, which would also give ViewFor
        // a zero height.
        if (x1 - x0 < 1 || y1 - y0 < 1) continue;
        glViewport(x0, y0, x1 - x0, y1 - y0);
        // A clear ignores the viewport; without the scissor it would wipe the depth of the whole
        // picture.
        glEnable(GL_SCISSOR_TEST);
        glScissor(x0, y0, x1 - x0, y1 - y0);
        glClear(GL_DEPTH_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
        View mv = ViewFor(cam, x1 - x0, y1 - y0);
        int mainCulled = culled, mainOutside = outside;  // the overlay counts the main view
        SortItems(mv, std::min(q.drawDistance, mv.farZ), false, false);
        culled = mainCulled, outside = mainOutside;
        DrawPass(env, mv, features);
    }
    glViewport(0, 0, w, h);

    if (fbo != static_cast<GLuint>(target)) Present(target, w, h, width, height, samples);
    RestoreState(target, readTarget, width, height);
    // Every 600th frame is often enough for tidying up, and saves walking the whole cache each
    // time.
    if (frames % 600 == 0) ForgetDeadMeshes();
}

// One view's opaque surfaces, sky and see-through surfaces, into the current viewport.
void GlRenderer::Impl::DrawPass(const Environment& env, const View& v, unsigned features) {
    // The new pass number makes each program upload its view uniforms again on its next use.
    ++passes;
    SetFrameUniforms(env, v);
    // Opaque surfaces come first so the sky fills just the gaps, and see-through ones last so they
    // blend over both.
    for (const Item& it : opaque) DrawItem(it, features);
    if (env.skybox) DrawSky(env, v);
    if (!transparent.empty()) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // See-through surfaces are still hidden by opaque ones but leave no depth, so they cannot
        // hide one another.
        glDepthMask(GL_FALSE);
        for (const Item& it : transparent) DrawItem(it, features);
        // A depth clear does nothing while writes are off, so a mirror drawn next depends on this.
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
}

// Copies the offscreen picture into the target, scaling it to the target's size.
void GlRenderer::Impl::Present(GLint target, int w, int h, int width, int height, int samples) {
    // Takes the picture's size w by h and the target's width by height. A multisampled blit cannot
    // change size, so resolving and scaling are two steps when both are needed; at equal sizes the
    // one blit below resolves by itself.
    GLuint from = offscreen.fbo;
    if (samples > 0 && (w != width || h != height) && EnsureTarget(resolved, w, h, 0, false)) {
        // A multisampled picture resolves at its own size before it is scaled.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, offscreen.fbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved.fbo);
        glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        from = resolved.fbo;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    // At equal sizes pixels are copied one to one; smoothing is for a real change of scale.
    bool same = w == width && h == height;
    glBlitFramebuffer(0, 0, w, h, 0, 0, width, height, GL_COLOR_BUFFER_BIT,
                      same ? GL_NEAREST : GL_LINEAR);
}

// Leaves the state plain for whatever draws next (the on-screen controls).
void GlRenderer::Impl::RestoreState(GLint target, GLint readTarget, int width, int height) {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, readTarget);
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    glBindSampler(kMainUnit, 0);
    glBindSampler(kEmissionUnit, 0);
    // The main unit comes last so that it is left as the active one, which is GL's default.
    for (int unit : {kShadowUnit, kEmissionUnit, kMainUnit}) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    glBindVertexArray(0);
    glUseProgram(0);
    program = nullptr;
}

// Meshes whose owners are gone give their buffers back.
void GlRenderer::Impl::ForgetDeadMeshes() {
    for (auto i = meshes.begin(); i != meshes.end();) {
        // MeshFor replaces an entry if its address is reused, but a mesh that is simply gone is
        // not looked up again, so its buffers would stay without this sweep.
        if (i->second.mesh.expired()) {
            glDeleteVertexArrays(1, &i->second.vao);
            glDeleteBuffers(1, &i->second.vbo);
            glDeleteBuffers(1, &i->second.ibo);
            i = meshes.erase(i);
        } else {
            ++i;
        }
    }
}

GlRenderer::GlRenderer() : impl_(std::make_unique<Impl>()) {}
// GL objects need the context: Shutdown() gives them back while it is current.
GlRenderer::~GlRenderer() = default;

bool GlRenderer::Init() {
    return impl_->Init();
}

// Empties the caches explicitly, because a new scene may sit at the old one's address and Draw,
// comparing addresses, would then see no change.
void GlRenderer::SceneLoaded(Scene& scene) {
    if (!impl_->ready) return;
    impl_->Forget();
    impl_->scene = &scene;
    // Zero, not the current count: a refresh asked for before the first frame still counts.
    impl_->seenRefreshes = 0;
    impl_->ambientFromSky = false;
}

void GlRenderer::Draw(Scene& scene, int width, int height, int qualityLevel) {
    impl_->Draw(scene, width, height, qualityLevel);
}

// For drawing a texture outside the scene, such as in the on-screen controls. One that cannot be
// loaded gives the white pixel, so a 0 means there was no texture or the renderer is not ready.
unsigned GlRenderer::TextureId(Texture* texture) {
    if (!impl_->ready || !texture) return 0;
    GLuint id = impl_->TextureFor(texture);
    glBindTexture(GL_TEXTURE_2D, 0);
    return id ? id : impl_->white;
}

void GlRenderer::Shutdown() {
    // The check makes a second call, or one after a failed Init, do nothing.
    if (impl_->ready) impl_->Shutdown();
}

// Counts mesh draws in the main view and the mirrors; shadow casters and the sky are not included.
int GlRenderer::drawnLastFrame() const {
    return impl_->drawn;
}

// Renderers beyond the main view's draw distance; mirrors do not add to this count.
int GlRenderer::culledLastFrame() const {
    return impl_->culled;
}

// Renderers within the draw distance but outside the main view's frustum, so none is counted both
// here and as culled.
int GlRenderer::outsideViewLastFrame() const {
    return impl_->outside;
}

}  // namespace engine
