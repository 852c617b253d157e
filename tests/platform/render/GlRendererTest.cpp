// Renders tiny scenes into an offscreen framebuffer and reads pixels back. Needs an OpenGL 3.3
// context; without a display SDL's offscreen driver (EGL) provides one where Mesa is present.
#include <SDL.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/render/MeshRecipes.h"
#include "platform/render/gl/GlRenderer.h"

namespace {

using namespace engine;

// The aspect is 4:3, and pixel positions in the tests are worked out from this size with a view
// reaching 30 degrees above its axis. Changing it moves the literal offsets such as kH / 2 - 6 to
// other parts of the scene.
constexpr int kW = 64, kH = 48;

struct Rgb {
    int r, g, b;
};

// Scenes built in code, the way the scene loader builds them.
struct TestScene {
    // Holds raw pointers such as the skybox, and the textures that tests set on materials are
    // locals, so a scene may be rendered only while those locals live.
    Scene scene;
    bool announced = false;  // SceneLoaded told

    GameObject* Object(const std::string& name, Vec3 pos, Vec3 euler = {},
                       GameObject* parent = nullptr) {
        GameObject* g = scene.CreateObject(name, parent);
        g->SetLocalPosition(pos);
        g->SetLocalEulerAngles(euler);
        return g;
    }
    // The cast needs no check because the component handed over was made as a T on the same line.
    template <class T>
    T* Add(GameObject* o) {
        return static_cast<T*>(o->AddComponent(std::make_unique<T>()));
    }
    // Names must differ within one scene: a second material of the same name takes over the map
    // entry of the first, to which renderers may still point. "Sky" is used by Sky().
    Material* Mat(const std::string& name, Color c, bool unlit = false) {
        auto m = std::make_unique<Material>();
        m->name = name;
        m->color = c;
        m->unlit = unlit;
        // Taken before the move, which leaves m empty.
        Material* p = m.get();
        scene.materials[name] = std::move(m);
        return p;
    }
    MeshRenderer* Renderer(GameObject* o, std::shared_ptr<Mesh> mesh, Material* m) {
        auto* r = Add<MeshRenderer>(o);
        r->mesh = std::move(mesh);
        r->SetMaterial(m);
        // Pushes r->mesh and not mesh, which the move above has emptied. The scene and the
        // renderer then share one mesh, so a test can edit it through the renderer.
        scene.meshes.push_back(r->mesh);
        return r;
    }
    MeshRenderer* Box(Vec3 pos, Material* m, Vec3 size = {2, 2, 2}) {
        return Renderer(Object("Box", pos), MeshRecipes::Box(size), m);
    }
    Camera* Cam(Vec3 pos, Vec3 euler = {}, int depth = 0) {
        auto* c = Add<Camera>(Object("Camera", pos, euler));
        c->depth = depth;
        return c;
    }
    Light* Sun(Vec3 euler, float intensity = 1) {
        auto* l = Add<Light>(Object("Sun", {}, euler));
        l->type = Light::Type::Directional;
        l->intensity = intensity;
        // Adding a directional light is not all: the environment is pointed at it too, and a
        // second call would make the newer light the sun.
        scene.environment.sun = l;
        return l;
    }
    void Sky(Color c) { scene.environment.skybox = Mat("Sky", c, true); }
};

// One window and context serve the whole suite, while each test gets its own GlRenderer and
// framebuffer. SetUp readies both, the test calls Render as often as it likes, and At and Centre
// read the pixels of the latest call.
class GlRender : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Falls back to the offscreen driver only if neither a driver nor a display has been
        // named. It has to come before SDL_Init, which picks the driver.
        if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY") &&
            !std::getenv("WAYLAND_DISPLAY"))
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            // Failure here is no test failure: context_ stays null, and SetUp skips each test with
            // this text as the reason.
            why_ = std::string("no SDL video: ") + SDL_GetError();
            return;
        }
        // Attributes count only for windows and contexts made after they are set, so they come
        // before SDL_CreateWindow.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        // The window stays hidden and only carries the context; the tests draw into their own
        // framebuffer.
        window_ =
            SDL_CreateWindow("render test", 0, 0, kW, kH, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (window_) context_ = SDL_GL_CreateContext(window_);
        if (!context_) why_ = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
    }
    static void TearDownTestSuite() {
        // The context goes before its window, and both before SDL_Quit. Either may be null if
        // SetUpTestSuite gave up early.
        if (context_) SDL_GL_DeleteContext(context_);
        if (window_) SDL_DestroyWindow(window_);
        context_ = nullptr;
        window_ = nullptr;
        SDL_Quit();
    }

    void SetUp() override {
        if (!context_) GTEST_SKIP() << "OpenGL is not available here (" << why_ << ")";
        ASSERT_TRUE(renderer_.Init());
        MakeTarget(true);
    }
    void TearDown() override {
        // GoogleTest calls TearDown even after SetUp has skipped, and without a context no GL call
        // may be made.
        if (!context_) return;
        renderer_.Shutdown();
        DeleteTarget();
    }

    // Replaces the current target, so a test can call it again halfway to get one without depth.
    // Both renderbuffer names are generated either way, but the second gets storage and is
    // attached only when depth is asked for.
    void MakeTarget(bool depth) {
        DeleteTarget();
        glGenFramebuffers(1, &fbo_);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
        glGenRenderbuffers(2, rb_);
        glBindRenderbuffer(GL_RENDERBUFFER, rb_[0]);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, kW, kH);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, rb_[0]);
        if (depth) {
            glBindRenderbuffer(GL_RENDERBUFFER, rb_[1]);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, kW, kH);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, rb_[1]);
        }
        ASSERT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), GLenum(GL_FRAMEBUFFER_COMPLETE));
    }
    // Also fine on a target that was never made: GL ignores the name 0 when deleting, and the
    // names are zeroed here so that a second call does nothing.
    void DeleteTarget() {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteFramebuffers(1, &fbo_);
        glDeleteRenderbuffers(2, rb_);
        fbo_ = rb_[0] = rb_[1] = 0;
    }

    // Draws a frame and keeps its pixels; a new scene is announced first, as the game does.
    void Render(TestScene& s, int level = 0) {
        // SceneLoaded is told once per TestScene, so later calls with the same scene test what
        // Draw notices by itself, such as a moved texture version.
        if (!s.announced) renderer_.SceneLoaded(s.scene);
        s.announced = true;
        // The renderer gets no target as an argument; it draws into whatever is bound at this
        // point.
        glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
        renderer_.Draw(s.scene, kW, kH, level);
        pixels_.assign(kW * kH * 4, 0);
        // Bound again for reading, so that the pixels come from the test's target whatever read
        // binding Draw leaves. The draw binding is not touched, which
        // LeavesPlainStateForTheControls relies on.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
        // Four bytes per pixel keep each row a multiple of the default pack alignment of 4, so
        // rows follow each other without padding, 64 * 48 * 4 = 12288 bytes in all.
        glReadPixels(0, 0, kW, kH, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
        // Catches GL errors raised anywhere in the frame, not just by the read. A failure leaves
        // this helper only; the calling test carries on.
        ASSERT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    }
    // x from the left, y from the top.
    Rgb At(int x, int y) const {
        // GL stores the bottom row first, so y is flipped: At(0, 0) reads row 47, byte 47 * 64 * 4
        // = 12032. Render must have run before, and x and y must lie inside the target, as nothing
        // checks them.
        const unsigned char* p = &pixels_[((kH - 1 - y) * kW + x) * 4];
        return {p[0], p[1], p[2]};
    }
    Rgb Centre() const { return At(kW / 2, kH / 2); }

    // Judges the hue and not the exact shade, so lit and shaded reds both pass, while white, grey
    // and black do not.
    static bool Reddish(Rgb c) { return c.r > 100 && c.g < c.r / 2 && c.b < c.r / 2; }

    static SDL_Window* window_;
    static SDL_GLContext context_;
    static std::string why_;
    GlRenderer renderer_;
    GLuint fbo_ = 0, rb_[2] = {};
    std::vector<unsigned char> pixels_;
};

SDL_Window* GlRender::window_ = nullptr;
SDL_GLContext GlRender::context_ = nullptr;
std::string GlRender::why_;

::testing::AssertionResult SameColour(Rgb a, Rgb b, int tolerance = 6) {
    if (std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
        std::abs(a.b - b.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.r << "," << a.g << "," << a.b << ") vs ("
                                         << b.r << "," << b.g << "," << b.b << ")";
}

// Lets assertions print an Rgb with <<. It is found through the namespace of Rgb, so the two must
// stay in the same one.
std::ostream& operator<<(std::ostream& os, Rgb c) {
    return os << "(" << c.r << "," << c.g << "," << c.b << ")";
}

// A 2 m square facing -Z, with u to the right and v up.
std::shared_ptr<Mesh> Card() {
    auto m = std::make_shared<Mesh>();
    // The corners run counter-clockwise as seen from -Z, where the tests put the camera. Reversing
    // the order would turn the card's back to it.
    m->vertices = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
    m->normals.assign(4, {0, 0, -1});
    m->uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    m->indices = {0, 1, 2, 0, 2, 3};
    m->RecalculateBounds();
    return m;
}

// A lit red box in front of the camera, under a blue sky.
void RedBoxScene(TestScene& s) {
    s.Sky({0.2f, 0.4f, 0.9f});
    s.Sun({30, 20, 0});
    s.Cam({0, 0, -6});
    s.Box({0, 0, 0}, s.Mat("Red", {0.9f, 0.1f, 0.1f}));
}

TEST_F(GlRender, RedBoxInTheMiddleOfTheSky) {
    TestScene s;
    RedBoxScene(s);
    for (int level = 0; level <= 3; ++level) {
        SCOPED_TRACE(level);
        Render(s, level);
        EXPECT_TRUE(Reddish(Centre())) << Centre();
        // The top row looks 30 degrees up: between the horizon and the zenith colour.
        Rgb top = At(2, 0);
        EXPECT_GT(top.b, top.r);
        EXPECT_GT(top.b, 200);
        // The box is the only renderer, so the count also shows that the sky is not counted as a
        // drawn object.
        EXPECT_EQ(renderer_.drawnLastFrame(), 1);
    }
}

TEST_F(GlRender, SkyBehindEverything) {
    // A 2x2 sky texture: red above, blue below.
    Texture stripes;
    stripes.width = stripes.height = 2;
    // Rows are stored top first, so the first eight bytes are the two red pixels of the upper row.
    stripes.rgba = {255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 255};
    struct Case {
        const char* name;
        bool skybox, fog, textured;
        float pitch;  // of the camera, degrees; positive looks down
        Rgb centre;
    } cases[] = {
        {"no sky: the camera's background", false, false, false, 0, {26, 51, 77}},
        {"horizon, lighter than the sky", true, false, false, 0, {129, 157, 227}},
        {"zenith, the sky's colour", true, false, false, -89, {26, 77, 204}},
        {"horizon in fog, the fog's colour", true, true, false, 0, {153, 153, 153}},
        {"texture above", true, false, true, -45, {255, 0, 0}},
        {"texture below", true, false, true, 45, {0, 0, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestScene s;
        s.Cam({0, 0, 0}, {c.pitch, 0, 0})->background = {0.1f, 0.2f, 0.3f};
        if (c.skybox) s.Sky({0.1f, 0.3f, 0.8f});
        if (c.textured) {
            // White, so that the texture shows untinted. This reads the skybox material, so a
            // textured case must set skybox as well.
            s.scene.environment.skybox->color = {1, 1, 1};
            s.scene.environment.skybox->SetMainTexture(&stripes);
        }
        s.scene.environment.fog = c.fog;
        s.scene.environment.fogColor = {0.6f, 0.6f, 0.6f};
        Render(s);
        EXPECT_TRUE(SameColour(Centre(), c.centre, 3)) << Centre();
    }
}

TEST_F(GlRender, TransparentMaterialsBlendOverWhatIsBehind) {
    struct Case {
        // The red box spans z from 1 to 3, so -2 puts the glass between it and the camera, and 4
        // puts it behind.
        float glassZ;
        Rgb centre;
    } cases[] = {
        {-2, {128, 0, 128}},  // in front of the red box: half of each
        {4, {255, 0, 0}},     // behind it: hidden
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.glassZ);
        TestScene s;
        s.Cam({0, 0, -6});
        // Alpha 0.5 over red gives 0.5 * 255 = 128 of each colour. The glass is a thin box, so
        // this also shows that only its near side blends: two layers would leave about 64 of the
        // red.
        Material* glass = s.Mat("Glass", {0, 0, 1, 0.5f}, true);
        glass->transparent = true;
        // Added before the red box on purpose: drawn in scene order, the glass would have nothing
        // but background to blend with.
        s.Box({0, 0, c.glassZ}, glass, {3, 3, 0.1f});  // first in scene order
        s.Box({0, 0, 2}, s.Mat("Red", {1, 0, 0}, true));
        Render(s);
        EXPECT_TRUE(SameColour(Centre(), c.centre, 3)) << Centre();
    }
}

TEST_F(GlRender, EmissionGlowsInTheDark) {
    // Night, and a black material glowing green through an emission map whose top half is
    // dark.
    TestScene s;
    s.Cam({0, 0, -3});
    s.scene.environment.ambient = {0, 0, 0};
    Material* m = s.Mat("Sign", {0, 0, 0});
    m->emission = {0, 1, 0};
    s.Renderer(s.Object("Card", {}), Card(), m);
    Render(s);
    EXPECT_TRUE(SameColour(Centre(), {0, 255, 0}, 2)) << Centre();

    Texture map;
    map.width = map.height = 4;
    map.rgba.assign(64, 255);
    // Half of the 64 bytes are the first two rows of four pixels, which are the top ones.
    std::fill(map.rgba.begin(), map.rgba.begin() + 32, 0);
    m->emissionMap = &map;
    Render(s);
    // The card's 2 m cover about 28 rows, so 6 pixels from the centre lies well inside one half of
    // the map, clear of the seam between dark and bright.
    EXPECT_TRUE(SameColour(At(kW / 2, kH / 2 - 6), {0, 0, 0}, 2)) << At(kW / 2, kH / 2 - 6);
    EXPECT_TRUE(SameColour(At(kW / 2, kH / 2 + 6), {0, 255, 0}, 2)) << At(kW / 2, kH / 2 + 6);
}

TEST_F(GlRender, DrawsIntoTargetsWithoutDepthThroughItsOwn) {
    TestScene s;
    RedBoxScene(s);
    // Replaces the target SetUp made after the renderer was initialised, so the renderer has to
    // cope with a target that changes between frames.
    MakeTarget(false);
    for (int level : {0, 2}) {
        Render(s, level);
        EXPECT_TRUE(Reddish(Centre())) << Centre();
    }
}

TEST_F(GlRender, LeftHandedWorldOnScreen) {
    struct Case {
        Vec3 position;
        // For the first case the near face is 7.5 m away, where half the view is about 5.8 m wide:
        // 3 / 5.8 * 32 is about 16 pixels right of the centre.
        int x, y;  // where the box shows
    } cases[] = {
        {{3, 0, 0}, kW - 16, kH / 2},  // +X is to the right
        {{-3, 0, 0}, 16, kH / 2},
        {{0, 2.5f, 0}, kW / 2, 11},  // +Y is up
        {{0, -2.5f, 0}, kW / 2, kH - 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.position.x << "," << c.position.y);
        TestScene s;
        s.Cam({0, 0, -8});  // looking along +Z
        s.Box(c.position, s.Mat("Glow", {1, 0, 0}, true), {1, 1, 1});
        Render(s);
        EXPECT_TRUE(Reddish(At(c.x, c.y))) << At(c.x, c.y);
        // The point opposite through the centre must stay empty, which would catch a flipped axis.
        EXPECT_FALSE(Reddish(At(kW - c.x, kH - c.y)));
    }
    TestScene behind;
    behind.Cam({0, 0, -8});
    behind.Box({0, 0, -16}, behind.Mat("Glow", {1, 0, 0}, true));
    Render(behind);
    EXPECT_FALSE(Reddish(Centre()));
    EXPECT_EQ(renderer_.drawnLastFrame(), 0);
    // A box behind the camera counts as outside the view, apart from those dropped for distance,
    // which culledLastFrame counts.
    EXPECT_EQ(renderer_.outsideViewLastFrame(), 1);
}

TEST_F(GlRender, SolidsShowFromEverySide) {
    struct Case {
        const char* mesh;
        // A negative factor mirrors the mesh and so reverses the winding of its triangles; the
        // renderer has to allow for that when it culls faces.
        Vec3 scale;
        Vec3 cameraEuler;  // the camera orbits the origin at 6 m
    } cases[] = {
        {"box", {1, 1, 1}, {0, 0, 0}},         {"box", {1, 1, 1}, {0, 90, 0}},
        {"box", {1, 1, 1}, {0, 180, 0}},       {"box", {1, 1, 1}, {0, 270, 0}},
        {"box", {1, 1, 1}, {89, 0, 0}},        {"box", {1, 1, 1}, {-89, 0, 0}},
        {"box", {-1, 1, 1}, {0, 30, 0}},       {"box", {1, -1, 1}, {60, 0, 0}},
        {"sphere", {1, 1, 1}, {20, 45, 0}},    {"cylinder", {1, 1, 1}, {40, 10, 0}},
        {"cylinder", {1, 1, 1}, {-40, 10, 0}}, {"plane", {1, 1, 1}, {60, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.mesh << " seen from " << c.cameraEuler.x << "," << c.cameraEuler.y);
        // Lit from the camera: faces towards it are bright, faces away (seen only if the
        // wrong side were culled) get the dim ambient light.
        TestScene s;
        Quat q = Quat::Euler(c.cameraEuler);
        // Turning the offset by the same rotation the camera gets keeps the origin in the middle
        // of the view from every angle.
        s.Cam(q * Vec3{0, 0, -6}, c.cameraEuler);
        s.Sun(c.cameraEuler);
        s.scene.environment.ambient = {0.1f, 0.1f, 0.1f};
        std::string m = c.mesh;
        // Any name other than box, sphere and plane ends up as a cylinder.
        auto mesh = m == "box"      ? MeshRecipes::Box({2, 2, 2})
                    : m == "sphere" ? MeshRecipes::Sphere(1.2f, 16)
                    : m == "plane"  ? MeshRecipes::Plane(4, 4)
                                    : MeshRecipes::Cylinder(1, 2, 12);
        GameObject* o = s.Object("Solid", {});
        o->SetLocalScale(c.scale);
        s.Renderer(o, mesh, s.Mat("Red", {1, 0, 0}));
        Render(s);
        EXPECT_TRUE(Reddish(Centre())) << Centre();
        // Tells lit from unlit: a face with ambient light alone would show 0.1 * 255, about 26.
        EXPECT_GT(Centre().r, 150) << Centre();
    }
}

TEST_F(GlRender, TheEnabledCameraOfHighestDepthDraws) {
    // Three cameras look at a red, a green and a blue box.
    struct Case {
        int depth[3];
        bool enabled[3];
        bool active[3];
        int shows;  // 0 red, 1 green, 2 blue
    } cases[] = {
        {{0, 1, 2}, {true, true, true}, {true, true, true}, 2},
        {{5, 1, 2}, {true, true, true}, {true, true, true}, 0},
        {{0, 1, 2}, {true, true, false}, {true, true, true}, 1},
        {{0, 1, 2}, {true, true, true}, {true, true, false}, 1},
        {{3, 3, 3}, {true, true, true}, {true, true, true}, 0},  // a tie: the first
    };
    const Color colours[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (const Case& c : cases) {
        TestScene s;
        for (int i = 0; i < 3; ++i) {
            // Boxes stand 20 m apart and each camera is 5 m from its own, so no camera has a
            // neighbour's box in view and the colour at the centre names the camera that drew.
            Vec3 at{i * 20.0f, 0, 0};
            s.Box(at, s.Mat("M" + std::to_string(i), colours[i], true));
            Camera* cam = s.Cam(at + Vec3{0, 0, -5}, {}, c.depth[i]);
            cam->enabled = c.enabled[i];
            cam->gameObject().SetActive(c.active[i]);
        }
        Render(s);
        Rgb p = Centre();
        // Gives -1 if no channel is bright, so a frame showing only background matches no case.
        int got = p.r > 200 ? 0 : p.g > 200 ? 1 : p.b > 200 ? 2 : -1;
        EXPECT_EQ(got, c.shows) << p;
    }

    TestScene none;  // no camera: a view from behind and above the origin
    none.Box({0, 0, 0}, none.Mat("Red", {1, 0, 0}, true));
    Render(none);
    EXPECT_TRUE(Reddish(Centre()));
}

TEST_F(GlRender, MirrorsDrawOverTheirRectAboveTheMainView) {
    // The main camera sees a red box; a mirror camera in the top left quarter sees a green one.
    struct Case {
        const char* what;
        int mirrorDepth;
        bool mirrorOn;
        bool mirrorShows;
    } cases[] = {
        {"above", 5, true, true},
        {"below the main view", -1, true, false},
        {"disabled", 5, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestScene s;
        s.Box({0, 0, 0}, s.Mat("Red", {1, 0, 0}, true), {20, 20, 2});
        s.Box({100, 0, 0}, s.Mat("Green", {0, 1, 0}, true), {20, 20, 2});
        s.Cam({0, 0, -5});
        Camera* mirror = s.Cam({100, 0, -5}, {}, c.mirrorDepth);
        // The rectangle is in fractions of the target, with y counted from the bottom: starting at
        // 0.5 it covers the top left quarter, pixels 0 to 31 across and 0 to 23 down.
        mirror->rect = {0, 0.5f, 0.5f, 0.5f};
        mirror->enabled = c.mirrorOn;
        Render(s);
        // The point (16, 12) is the middle of the mirror's quarter, and (48, 36) lies in the
        // quarter diagonally opposite, which must show the main view in every case.
        Rgb inside = At(kW / 4, kH / 4), outside = At(3 * kW / 4, 3 * kH / 4);
        EXPECT_TRUE(Reddish(outside)) << outside;
        if (c.mirrorShows)
            EXPECT_TRUE(inside.g > 200 && inside.r < 50) << inside;
        else
            EXPECT_TRUE(Reddish(inside)) << inside;
    }
}

TEST_F(GlRender, OnlyEnabledRenderersOfActiveObjectsDraw) {
    enum What { Drawn, RendererOff, ObjectOff, ParentOff };
    for (What w : {Drawn, RendererOff, ObjectOff, ParentOff}) {
        SCOPED_TRACE(w);
        TestScene s;
        s.Cam({0, 0, -6});
        GameObject* parent = s.Object("Parent", {});
        GameObject* o = s.Object("Box", {}, {}, parent);
        MeshRenderer* r = s.Renderer(o, MeshRecipes::Box({2, 2, 2}), s.Mat("R", {1, 0, 0}, true));
        if (w == RendererOff) r->enabled = false;
        if (w == ObjectOff) o->SetActive(false);
        // The child's own flag stays on here; it must vanish because its parent is inactive.
        if (w == ParentOff) parent->SetActive(false);
        Render(s);
        EXPECT_EQ(Reddish(Centre()), w == Drawn);
        EXPECT_EQ(renderer_.drawnLastFrame(), w == Drawn ? 1 : 0);
    }
}

TEST_F(GlRender, FogFadesDistantObjectsTowardsItsColour) {
    for (bool fog : {false, true}) {
        SCOPED_TRACE(fog);
        TestScene s;
        s.Cam({0, 0, 0});
        s.scene.environment.fog = fog;
        s.scene.environment.fogDensity = 0.03f;
        s.scene.environment.fogColor = {0.5f, 0.5f, 0.5f};
        Material* white = s.Mat("White", {1, 1, 1}, true);
        s.Box({-1.5f, 0, 5}, white, {1, 1, 1});  // on the left, near
        s.Box({18, 0, 60}, white, {12, 12, 1});  // on the right, far
        Render(s);
        // The boxes' faces are 4.5 and 59.5 m deep into the view.
        Rgb nearPx = At(18, kH / 2), farPx = At(41, kH / 2);
        if (!fog) {
            EXPECT_TRUE(SameColour(nearPx, {255, 255, 255}));
            EXPECT_TRUE(SameColour(farPx, {255, 255, 255}));
        } else {
            // exp(-0.03 depth) of white over the fog colour.
            auto expect = [&](float d) {
                float f = std::exp(-0.03f * d);
                // 128 is the fog's 0.5 * 255, rounded. At 4.5 m the factor is 0.874, giving 239;
                // at 59.5 m it is 0.168, giving 149.
                int v = int(std::lround(128 + (255 - 128) * f));
                return Rgb{v, v, v};
            };
            EXPECT_TRUE(SameColour(nearPx, expect(4.5f), 3)) << nearPx;
            EXPECT_TRUE(SameColour(farPx, expect(59.5f), 3)) << farPx;
            EXPECT_LT(farPx.r, nearPx.r - 40);
            EXPECT_GT(farPx.r, 128);
        }
    }
}

TEST_F(GlRender, DrawDistanceFollowsTheQualityLevel) {
    // The pairs bracket the limits: level 0 still draws at 200 m but not at 320 m, and level 1
    // draws at 320 m but not at 500 m. Levels 2 and 3 are tested only on the drawn side.
    struct Case {
        int level;
        float distance;
        bool drawn;
    } cases[] = {
        {0, 200, true},  {0, 320, false}, {1, 320, true},
        {1, 500, false}, {2, 650, true},  {3, 900, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " at " << c.distance);
        TestScene s;
        // Far beyond every distance in the table, so a missing box is down to the quality level
        // and not the far plane.
        s.Cam({0, 0, 0})->farClip = 2000;
        // Large enough to cover the centre pixel even at 900 m, where its half height of 40 m is
        // still nearly 2 pixels.
        s.Box({0, 0, c.distance}, s.Mat("R", {1, 0, 0}, true), {80, 80, 2});
        Render(s, c.level);
        EXPECT_EQ(renderer_.drawnLastFrame(), c.drawn ? 1 : 0);
        EXPECT_EQ(renderer_.culledLastFrame(), c.drawn ? 0 : 1);
        EXPECT_EQ(Reddish(Centre()), c.drawn) << Centre();
    }
}

TEST_F(GlRender, ShadowsDarkenTheGroundBehindABox) {
    // Seen from straight above: a box floating 3 m over the ground, the sun slanting towards
    // +X, so the shadow falls 3 m to the right of the box and not to its left.
    TestScene s;
    s.Cam({0, 12, 0}, {90, 0, 0});
    s.Sun({45, 90, 0});
    s.scene.environment.ambient = {0.2f, 0.2f, 0.2f};
    s.Renderer(s.Object("Ground", {}), MeshRecipes::Plane(60, 60), s.Mat("G", {1, 1, 1}));
    s.Box({0, 3, 0}, s.Mat("B", {0, 0, 1}));
    // Ten pixels are about 3 m on the ground. The shadow reaches from x = 1 to 5 m, while the
    // box's top, nearer to the camera, covers only about 5 pixels either side of the centre and
    // hides neither sample.
    int shadowX = kW / 2 + 10, litX = kW / 2 - 10;
    for (int level = 0; level <= 3; ++level) {
        SCOPED_TRACE(level);
        Render(s, level);
        Rgb shadow = At(shadowX, kH / 2), lit = At(litX, kH / 2);
        if (level == 0) {
            // Level 0 draws no shadows, so both sides of the ground must look the same.
            EXPECT_TRUE(SameColour(shadow, lit)) << shadow << lit;
        } else {
            EXPECT_LT(shadow.r, lit.r / 2) << shadow << lit;
            EXPECT_TRUE(SameColour(shadow, {51, 51, 51}, 8)) << shadow;  // ambient only
        }
    }
}

TEST_F(GlRender, TexturePixelsAndTheirUpdates) {
    TestScene s;
    s.Cam({0, 0, -3});
    Material* m = s.Mat("Painted", {1, 1, 1}, true);
    Texture tex;
    tex.width = 2;
    tex.height = 2;
    tex.rgba.assign(16, 0);
    // Sets green and alpha in each of the four pixels and leaves red and blue at 0.
    for (int i = 0; i < 4; ++i) tex.rgba[i * 4 + 1] = tex.rgba[i * 4 + 3] = 255;  // green
    m->SetMainTexture(&tex);
    s.Renderer(s.Object("Card", {}), Card(), m);
    Render(s);
    EXPECT_TRUE(SameColour(Centre(), {0, 255, 0})) << Centre();

    for (int i = 0; i < 4; ++i) tex.rgba[i * 4 + 1] = 0, tex.rgba[i * 4 + 2] = 255;
    Render(s);
    EXPECT_TRUE(SameColour(Centre(), {0, 255, 0})) << "unchanged until the version moves";
    // The version is what tells the renderer to upload again; editing the pixels alone keeps the
    // old picture, as the frame before this shows.
    ++tex.version;
    Render(s);
    EXPECT_TRUE(SameColour(Centre(), {0, 0, 255})) << Centre();

    // Rows are stored top first and v runs up: red top rows show at the top.
    tex.width = tex.height = 4;
    tex.rgba.assign(64, 255);
    // The first eight pixels are the two top rows of four; without green and blue they turn from
    // white to red.
    for (int i = 0; i < 8; ++i) tex.rgba[i * 4 + 1] = tex.rgba[i * 4 + 2] = 0;
    ++tex.version;
    Render(s);
    EXPECT_TRUE(Reddish(At(kW / 2, kH / 2 - 6))) << At(kW / 2, kH / 2 - 6);
    EXPECT_TRUE(SameColour(At(kW / 2, kH / 2 + 6), {255, 255, 255}));
}

TEST_F(GlRender, UnloadableTexturesAreLoggedOnceAndDrawnPlain) {
    struct Case {
        const char* source;
        int width, height;
        size_t bytes;
    } cases[] = {
        {"textures/no-such-texture.png", 0, 0, 0},
        {"file:///nonexistent/livery.png", 0, 0, 0},
        {"generated", 4, 4, 20},  // pixels that do not fill 4x4
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        std::vector<std::string> errors;
        int id = Log::AddListener([&](LogLevel l, const std::string& text) {
            if (l == LogLevel::Error) errors.push_back(text);
        });
        TestScene s;
        s.Cam({0, 0, -4});
        Material* m = s.Mat("M", {1, 0, 0}, true);
        Texture tex;
        tex.source = c.source;
        tex.width = c.width;
        tex.height = c.height;
        tex.rgba.assign(c.bytes, 0);
        m->SetMainTexture(&tex);
        s.Box({}, m);
        // Three frames, as the error must be logged at the first try and not again with each draw.
        for (int frame = 0; frame < 3; ++frame) {
            Render(s);
            EXPECT_TRUE(SameColour(Centre(), {255, 0, 0})) << Centre();
        }
        // A failed texture still gets a GL texture, one that leaves the material's red as it is.
        EXPECT_EQ(renderer_.TextureId(&tex) != 0, true);
        // Removed before the assertion, which may leave the test early: the listener refers to
        // errors, a local of this loop.
        Log::RemoveListener(id);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(c.source), std::string::npos) << errors[0];
    }
}

TEST_F(GlRender, ChangedMeshesAreUploadedAgain) {
    TestScene s;
    s.Cam({0, 0, -6});
    MeshRenderer* r = s.Box({}, s.Mat("R", {1, 0, 0}, true));
    Render(s);
    EXPECT_TRUE(Reddish(Centre()));
    // Moves the box to x = 1.5 to 3.5 m while its object stays at the origin, so only the vertex
    // data can move it on screen.
    for (Vec3& v : r->mesh->vertices) v.x += 2.5f;  // out of the middle, still in view
    Render(s);
    EXPECT_TRUE(Reddish(Centre())) << "unchanged until the version moves";
    // The bounds follow the vertices by hand and are brought up to date before the change is
    // marked, so the next frame finds both in step.
    r->mesh->RecalculateBounds();
    r->mesh->MarkChanged();
    Render(s);
    EXPECT_FALSE(Reddish(Centre()));
    EXPECT_TRUE(Reddish(At(kW / 2 + 20, kH / 2)));
}

TEST_F(GlRender, AmbientLightIsTakenFromTheSkyOnARefresh) {
    // No sun: a white box shows the ambient light alone.
    TestScene s;
    s.Cam({0, 0, -6});
    s.scene.environment.ambient = {0.2f, 0.2f, 0.2f};
    s.Sky({0, 0, 1});
    s.Box({}, s.Mat("White", {1, 1, 1}));
    Render(s);
    Rgb before = Centre();
    // White under ambient light alone shows the ambient colour itself: 0.2 * 255 = 51. The blue
    // sky has no part in it yet.
    EXPECT_TRUE(SameColour(before, {51, 51, 51})) << before;

    s.scene.environment.RefreshAmbient();
    Render(s);
    Rgb after = Centre();
    // A margin and not an exact colour: the test fixes that the sky tints the ambient light, not
    // by how much.
    EXPECT_GT(after.b, after.r + 60) << after;

    // A new sky colour alone changes nothing until the next refresh.
    s.scene.environment.skybox->SetColor({1, 0, 0});
    Render(s);
    EXPECT_TRUE(SameColour(Centre(), after));
    s.scene.environment.RefreshAmbient();
    Render(s);
    EXPECT_GT(Centre().r, Centre().b + 60) << Centre();
}

TEST_F(GlRender, ANightSkyDimsTheAmbientLightAndStaysDarkToTheHorizon) {
    // No sun: a white box in the middle shows the ambient light; the sky beside it is at the
    // horizon.
    TestScene s;
    s.Cam({0, 0, -6});
    s.scene.environment.ambient = {0.32f, 0.34f, 0.38f};
    s.Sky({0.45f, 0.68f, 0.95f});
    s.Box({}, s.Mat("White", {1, 1, 1}));
    s.scene.environment.RefreshAmbient();
    Render(s);
    // The box reaches only about 8 pixels either side of the centre, so column 2 shows sky, and
    // the middle row is the horizon.
    Rgb day = Centre(), dayHorizon = At(2, kH / 2);

    s.scene.environment.skybox->SetColor({0.06f, 0.07f, 0.15f});
    s.scene.environment.RefreshAmbient();
    Render(s);
    Rgb night = Centre(), nightHorizon = At(2, kH / 2);
    EXPECT_LT(night.g * 2, day.g) << night << " against " << day;
    EXPECT_GT(dayHorizon.g, 150) << dayHorizon;
    // The 45% of white that a bright sky gains at the horizon would give (0.07 * 0.55 + 0.45) *
    // 255 = 125 here, so the whitening has to shrink with the sky's brightness.
    EXPECT_LT(nightHorizon.g, 80) << nightHorizon;
}

TEST_F(GlRender, LampsLightWhatIsInTheirRange) {
    // Night: no sun and no ambient light; a lamp 1.5 m in front of the box's face. Low quality
    // leaves lamps to their glow.
    enum Lamp { None, Point, PointTooShort, SpotAt, SpotAway, Disabled };
    struct Case {
        Lamp lamp;
        int level;
        bool lit;
    } cases[] = {{None, 1, false},  {Point, 1, true},     {PointTooShort, 1, false},
                 {SpotAt, 1, true}, {SpotAway, 1, false}, {Disabled, 1, false},
                 {Point, 3, true},  {Point, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "lamp " << c.lamp << " at level " << c.level);
        TestScene s;
        s.Cam({0, 0, -6});
        s.scene.environment.ambient = {0, 0, 0};
        s.Box({}, s.Mat("White", {1, 1, 1}));
        if (c.lamp != None) {
            // Spots look at the box (+Z) or away from it.
            Vec3 euler = c.lamp == SpotAway ? Vec3{0, 180, 0} : Vec3{};
            // The box's near face is at z = -1, which makes the 1.5 m: the range of 1.2 falls
            // short of it and 6 reaches it.
            Light* l = s.Add<Light>(s.Object("Lamp", {0, 0, -2.5f}, euler));
            l->type =
                c.lamp == SpotAt || c.lamp == SpotAway ? Light::Type::Spot : Light::Type::Point;
            l->color = {1, 0.8f, 0.5f};
            l->intensity = 2;
            l->range = c.lamp == PointTooShort ? 1.2f : 6;
            l->spotAngle = 60;
            l->enabled = c.lamp != Disabled;
        }
        Render(s, c.level);
        Rgb p = Centre();
        if (c.lit) {
            EXPECT_GT(p.r, 120) << p;
            EXPECT_GT(p.r, p.b) << p;  // the lamp's warm colour
        } else {
            // With no sun and no ambient light, a box the lamp does not reach must be fully black.
            EXPECT_TRUE(SameColour(p, {0, 0, 0}, 2)) << p;
        }
    }
}

TEST_F(GlRender, LeavesPlainStateForTheControls) {
    TestScene s;
    RedBoxScene(s);
    for (int level : {0, 2}) {
        Render(s, level);
        // Starting from -1 means a query that writes nothing cannot pass for the expected 0.
        GLint fbo = -1, program = -1, vao = -1;
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &fbo);
        glGetIntegerv(GL_CURRENT_PROGRAM, &program);
        glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vao);
        // Render binds the target only for reading after Draw, so this draw binding is the one
        // Draw itself left behind, even if it used other framebuffers in between.
        EXPECT_EQ(GLuint(fbo), fbo_);
        EXPECT_EQ(program, 0);
        EXPECT_EQ(vao, 0);
        EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
        EXPECT_FALSE(glIsEnabled(GL_BLEND));
        EXPECT_FALSE(glIsEnabled(GL_CULL_FACE));
        GLint viewport[4];
        glGetIntegerv(GL_VIEWPORT, viewport);
        EXPECT_EQ(viewport[2], kW);
        EXPECT_EQ(viewport[3], kH);
    }
}

}  // namespace
