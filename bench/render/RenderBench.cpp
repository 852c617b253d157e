// Frame times of the renderer at each quality level, for a street of a few hundred buildings
// with roads, a ground plane and a bus of about sixty parts driving down it.
//
//   render_bench [--frames N] [--level L] [--night] [--width W --height H] [--shot PREFIX]
//
// --shot writes the last frame of each level to PREFIX-<level>.png, to look at.
#include <SDL.h>
#include <epoxy/gl.h>
#include <stb_image_write.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/render/MeshRecipes.h"
#include "platform/render/gl/GlRenderer.h"

namespace {

using namespace engine;

// Builds a street in memory, then draws it in an OpenGL window at each quality level and prints
// the frame times. BuildStreet fills the scene through Builder and hands back borrowed pointers;
// Run drives the bus through that scene and reduces the timings to Figures, which main prints. All
// levels share one scene and one renderer, and only the bus is put back between them. The order is
// fixed: a GL context, then the renderer's Init, then SceneLoaded on the finished scene, then
// drawing.
struct Builder {
    Scene& scene;
    // The fixed seed makes each run build the same street, so figures can be compared. An added or
    // removed Random call changes the size of every building after it.
    unsigned seed = 12345;

    float Random(float lo, float hi) {
        // The product wraps modulo 2^32, which is well defined for unsigned and is part of the
        // generator.
        seed = seed * 1664525u + 1013904223u;
        // The low 8 bits are dropped because they repeat soonest in this kind of generator. The 24
        // bits left fit a float exactly, so the fraction stays below 1.
        return lo + (hi - lo) * float(seed >> 8) / float(1u << 24);
    }
    GameObject* Object(const std::string& name, Vec3 pos, GameObject* parent = nullptr,
                       Vec3 euler = {}) {
        GameObject* g = scene.CreateObject(name, parent);
        g->SetLocalPosition(pos);
        g->SetLocalEulerAngles(euler);
        return g;
    }
    // The plain pointer is taken before ownership moves to the scene, and is good only while the
    // scene keeps the entry. Names must be unique, since a second material of the same name would
    // replace the first.
    Material* Mat(const std::string& name, Color c, Texture* tex = nullptr) {
        auto m = std::make_unique<Material>();
        m->name = name;
        m->color = c;
        m->mainTexture = tex;
        Material* p = m.get();
        scene.materials[name] = std::move(m);
        return p;
    }
    Texture* Tex(const std::string& name, int w, int h, unsigned (*pixel)(int, int)) {
        auto t = std::make_unique<Texture>();
        t->source = name;
        t->width = w;
        t->height = h;
        // The cast comes first so that the whole product is computed in size_t rather than int.
        t->rgba.resize(size_t(w) * h * 4);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                unsigned p = pixel(x, y);
                // Pixels are packed with red in the top byte and alpha in the lowest. For
                // 0x40506aff the shifts 24, 16, 8 and 0 store 40, 50, 6a and ff.
                for (int k = 0; k < 4; ++k)
                    t->rgba[(size_t(y) * w + x) * 4 + k] = (p >> (24 - 8 * k));
            }
        Texture* p = t.get();
        scene.textures[name] = std::move(t);
        return p;
    }
    MeshRenderer* Render(GameObject* o, std::shared_ptr<Mesh> mesh, Material* m) {
        auto* r = static_cast<MeshRenderer*>(o->AddComponent(std::make_unique<MeshRenderer>()));
        r->mesh = std::move(mesh);
        r->SetMaterial(m);
        // Reads the mesh back from the renderer because the parameter was emptied by the move
        // above. A mesh used by several renderers is listed once for each of them.
        scene.meshes.push_back(r->mesh);
        return r;
    }
};

// The pointers belong to the scene, so a Street must not be used after its scene is gone.
struct Street {
    GameObject* bus = nullptr;
    std::vector<Light*> lamps;
    Light* sun = nullptr;
};

// Builds the street into `scene`; returns the objects the benchmark moves or switches.
Street BuildStreet(Scene& scene, bool night) {
    Builder b{scene};
    Street st;

    Texture* windows = b.Tex("generated/windows", 64, 64, [](int x, int y) -> unsigned {
        // Each 16 by 16 tile has glass in columns 4 to 15 and rows 6 to 15 and wall elsewhere, so
        // the 64 pixel texture holds four by four windows.
        bool glass = (x % 16) > 3 && (y % 16) > 5;
        return glass ? 0x40506aff : 0xc8c0b0ff;
    });
    Texture* asphalt = b.Tex("generated/asphalt", 32, 256, [](int x, int y) -> unsigned {
        // The centre line is two pixels wide and alternates 32 painted rows with 32 bare ones,
        // giving four dashes in 256 rows. The sum below varies the grey between 60 and 68.
        bool line = x >= 15 && x <= 16 && (y / 32) % 2 == 0;
        unsigned g = 60 + ((x * 7 + y * 13) % 9);
        return line ? 0xe0e0e0ff : (g << 24 | g << 16 | g << 8 | 0xff);
    });
    Material* ground = b.Mat("Ground", {0.3f, 0.5f, 0.25f});
    Material* road = b.Mat("Road", {1, 1, 1}, asphalt);
    Material* walls[6] = {
        b.Mat("Wall0", {0.8f, 0.75f, 0.7f}, windows), b.Mat("Wall1", {0.6f, 0.6f, 0.65f}),
        b.Mat("Wall2", {0.7f, 0.5f, 0.4f}, windows),  b.Mat("Wall3", {0.9f, 0.9f, 0.85f}),
        b.Mat("Wall4", {0.5f, 0.45f, 0.4f}),          b.Mat("Wall5", {0.75f, 0.8f, 0.9f}, windows),
    };
    Material* paint = b.Mat("BusPaint", {0.85f, 0.15f, 0.1f});
    Material* rubber = b.Mat("Rubber", {0.08f, 0.08f, 0.08f});
    Material* chrome = b.Mat("Chrome", {0.7f, 0.7f, 0.75f});
    Material* glass = b.Mat("Glass", {0.3f, 0.4f, 0.5f, 0.5f});
    glass->transparent = true;
    Material* pole = b.Mat("Pole", {0.3f, 0.3f, 0.3f});
    Material* glow = b.Mat("LampGlow", {1, 0.9f, 0.6f});
    glow->unlit = true;
    Material* sky = b.Mat("Sky", night ? Color{0.02f, 0.03f, 0.08f} : Color{0.35f, 0.55f, 0.9f});
    sky->unlit = true;

    Environment& env = scene.environment;
    env.skybox = sky;
    env.fog = true;
    env.fogDensity = 0.004f;
    env.fogColor = night ? Color{0.05f, 0.05f, 0.08f} : Color{0.7f, 0.75f, 0.8f};
    env.ambient = night ? Color{0.05f, 0.05f, 0.08f} : Color{0.4f, 0.4f, 0.45f};

    GameObject* sunObj = b.Object("Sun", {}, nullptr, {50, 30, 0});
    st.sun = static_cast<Light*>(sunObj->AddComponent(std::make_unique<Light>()));
    st.sun->type = Light::Type::Directional;
    st.sun->intensity = night ? 0.05f : 1.0f;
    env.sun = st.sun;

    // The ground lies 0.02 under the main street and the cross streets 0.01 above it. At equal
    // heights the overlapping surfaces would flicker against each other in the depth test.
    b.Render(b.Object("Ground", {0, -0.02f, 400}), MeshRecipes::Plane(1200, 1200), ground);

    // The main street along +Z and cross streets every 100 m.
    std::vector<Vec3> main;
    for (float z = -100; z <= 900; z += 50) main.push_back({0, 0, z});
    b.Render(b.Object("MainStreet", {}), MeshRecipes::Strip(main, 10), road);
    for (float z = 0; z <= 800; z += 100) {
        b.Render(b.Object("CrossStreet", {}),
                 MeshRecipes::Strip({{-300, 0.01f, z}, {300, 0.01f, z}}, 8), road);
    }

    // Buildings on both sides of every street.
    int count = 0;
    for (float z = -60; z <= 880; z += 14) {
        for (float side : {-1.0f, 1.0f}) {
            // fmod keeps the sign of its first argument, so 1000 is added to keep it positive: z =
            // -60 gives 40 and stays, z = 108 gives 8 and is skipped.
            if (std::fmod(z + 1000, 100.0f) < 10) continue;  // leave the crossings free
            // Declarators run left to right, so width, depth and height are drawn in a fixed
            // order. As arguments of a single call their order would be unspecified.
            float w = b.Random(8, 12), d = b.Random(8, 12), h = b.Random(6, 30);
            // Half the width is added to 9, so the wall facing the street is 9 from the centre
            // line whatever the width; a width of 8 puts the centre at 13.
            GameObject* o = b.Object("Building", {side * (9 + w / 2), h / 2, z});
            b.Render(o, MeshRecipes::Box({w, h, d}), walls[count++ % 6]);
        }
    }
    for (float z = 100; z <= 300; z += 100) {
        for (float x = -160; x <= 160; x += 22) {
            // Skips x = -6 and x = 16, which would stand on the main street or in its rows of
            // buildings.
            if (std::fabs(x) < 20) continue;
            for (float side : {-1.0f, 1.0f}) {
                float w = b.Random(10, 16), d = b.Random(8, 10), h = b.Random(6, 24);
                GameObject* o = b.Object("Building", {x, h / 2, z + side * (8 + d / 2)});
                b.Render(o, MeshRecipes::Box({w, h, d}), walls[count++ % 6]);
            }
        }
    }

    // Street lamps along the main street.
    auto poleMesh = MeshRecipes::Cylinder(0.12f, 6, 8);
    auto glowMesh = MeshRecipes::Sphere(0.3f, 8);
    for (float z = -40; z <= 860; z += 45) {
        for (float side : {-1.0f, 1.0f}) {
            GameObject* lamp = b.Object("Lamp", {side * 6, 0, z});
            b.Render(b.Object("Pole", {0, 3, 0}, lamp), poleMesh, pole);
            GameObject* head = b.Object("Head", {0, 6.1f, 0}, lamp, {90, 0, 0});
            b.Render(head, glowMesh, glow);
            auto* l = static_cast<Light*>(head->AddComponent(std::make_unique<Light>()));
            l->type = Light::Type::Spot;
            l->color = {1, 0.85f, 0.6f};
            l->intensity = 2;
            l->range = 14;
            l->spotAngle = 110;
            // By day the lights exist but are off, so day and night scenes have the same objects
            // and differ only in lighting and colours.
            l->enabled = night;
            st.lamps.push_back(l);
        }
    }

    // The bus: a body, glass, wheels, bumpers, mirrors, lights and trim, about sixty parts.
    st.bus = b.Object("Bus", {2.5f, 0, 0});
    b.Render(b.Object("Body", {0, 1.9f, 0}, st.bus), MeshRecipes::Box({2.5f, 2.6f, 12}), paint);
    b.Render(b.Object("Roof", {0, 3.3f, 0}, st.bus), MeshRecipes::Box({2.3f, 0.2f, 11.6f}), chrome);
    for (int i = 0; i < 8; ++i) {
        for (float side : {-1.0f, 1.0f}) {
            // Windows are 1.1 long at a pitch of 1.3, and the pillars sit half a pitch before
            // them, in the gaps. An x of 1.26 lets both stand out slightly from the body side at
            // 1.25.
            b.Render(b.Object("Window", {side * 1.26f, 2.4f, -4.5f + i * 1.3f}, st.bus),
                     MeshRecipes::Box({0.05f, 1.0f, 1.1f}), glass);
            b.Render(b.Object("Pillar", {side * 1.27f, 2.4f, -5.15f + i * 1.3f}, st.bus),
                     MeshRecipes::Box({0.05f, 1.0f, 0.15f}), chrome);
        }
    }
    b.Render(b.Object("Windscreen", {0, 2.3f, 6.02f}, st.bus),
             MeshRecipes::Box({2.3f, 1.6f, 0.05f}), glass);
    b.Render(b.Object("RearWindow", {0, 2.5f, -6.02f}, st.bus),
             MeshRecipes::Box({2.1f, 1.0f, 0.05f}), glass);
    auto wheel = MeshRecipes::Cylinder(0.5f, 0.3f, 16);
    for (float z : {-3.8f, -2.6f, 4.0f}) {
        for (float side : {-1.0f, 1.0f}) {
            // The quarter turn about Z lays the upright cylinder on its side, with its axis across
            // the bus.
            GameObject* w = b.Object("Wheel", {side * 1.15f, 0.5f, z}, st.bus, {0, 0, 90});
            b.Render(w, wheel, rubber);
            b.Render(b.Object("Hub", {0, side * 0.16f, 0}, w),
                     MeshRecipes::Cylinder(0.25f, 0.02f, 12), chrome);
        }
    }
    for (float z : {-6.1f, 6.1f}) {
        b.Render(b.Object("Bumper", {0, 0.7f, z}, st.bus), MeshRecipes::Box({2.5f, 0.3f, 0.2f}),
                 rubber);
        for (float side : {-1.0f, 1.0f}) {
            // Scaling z moves the lamp outward at both ends, 6.1 to about 6.13 and -6.1 to about
            // -6.13, where adding a constant would push one end inward.
            b.Render(b.Object("Light", {side * 0.9f, 1.0f, z * 1.005f}, st.bus),
                     MeshRecipes::Box({0.3f, 0.2f, 0.05f}), glow);
            b.Render(b.Object("Indicator", {side * 1.1f, 1.0f, z * 1.005f}, st.bus),
                     MeshRecipes::Box({0.12f, 0.12f, 0.05f}), chrome);
        }
    }
    for (float side : {-1.0f, 1.0f}) {
        GameObject* arm = b.Object("MirrorArm", {side * 1.4f, 2.6f, 5.8f}, st.bus);
        b.Render(arm, MeshRecipes::Box({0.3f, 0.05f, 0.05f}), chrome);
        b.Render(b.Object("Mirror", {side * 0.2f, -0.3f, 0}, arm),
                 MeshRecipes::Box({0.05f, 0.5f, 0.25f}), rubber);
        for (int i = 0; i < 3; ++i)
            b.Render(b.Object("Door", {side * 1.26f, 1.4f, -2 + i * 3.0f}, st.bus),
                     MeshRecipes::Box({0.04f, 2.0f, 0.9f}), chrome);
    }
    b.Render(b.Object("Sign", {0, 3.05f, 6.03f}, st.bus), MeshRecipes::Box({1.6f, 0.3f, 0.03f}),
             glow);

    // The camera is a child of the bus, so the view moves every frame and the set of visible
    // objects changes during a run.
    GameObject* cam = b.Object("Camera", {0, 4.5f, -14}, st.bus, {12, 0, 0});
    auto* c = static_cast<Camera*>(cam->AddComponent(std::make_unique<Camera>()));
    c->farClip = 1500;
    return st;
}

double CpuMs() {
    timespec t;
    // This clock adds up the time of all threads in the process, so a frame's figure can exceed
    // its elapsed time. Only differences between two readings mean anything.
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Times are in milliseconds. The drawn and culled counts come from the last frame alone and are
// not averages.
struct Figures {
    double median, p90, submit;  // submit: the median time inside Draw
    double cpu;                  // processor time of all threads, per frame
    int drawn, culled;
};

// Plays the same drive for every level: back to the start, then 0.25 along the street per frame,
// warm-up included. Needs at least one timed frame, since the results divide by the count and
// index the sorted lists; main enforces ten.
Figures Run(SDL_Window* window, GlRenderer& r, Scene& scene, Street& st, int level, int frames,
            int width, int height) {
    const int warmup = 30;  // shader variants are built on the first draws
    std::vector<double> times, submits;
    double cpu0 = 0;
    st.bus->SetLocalPosition({2.5f, 0, 0});
    for (int i = 0; i < warmup + frames; ++i) {
        // Read as the first timed frame begins, so the processor time of the warm-up is left out,
        // as its frame times are.
        if (i == warmup) cpu0 = CpuMs();
        auto t0 = std::chrono::steady_clock::now();
        st.bus->Translate({0, 0, 0.25f});
        r.Draw(scene, width, height, level);
        // GL may queue commands and return, so this reading covers the work of issuing the frame
        // and not necessarily the drawing itself.
        auto drawn = std::chrono::steady_clock::now();
        SDL_GL_SwapWindow(window);
        // Waits until the GPU has finished. Without it the frame time could end while work is
        // still queued, and that work would be charged to later frames.
        glFinish();
        auto t1 = std::chrono::steady_clock::now();
        if (i >= warmup) {
            times.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
            submits.push_back(std::chrono::duration<double, std::milli>(drawn - t0).count());
        }
        SDL_Event e;
        // Empties the event queue so the desktop does not take the window for a hung one. The
        // events are dropped, and this falls outside the frame times but inside the processor
        // time.
        while (SDL_PollEvent(&e)) {
        }
    }
    double cpu = (CpuMs() - cpu0) / frames;
    std::sort(times.begin(), times.end());
    std::sort(submits.begin(), submits.end());
    // With 300 frames these are entries 150 and 270 of the sorted times. Multiplying by 9 before
    // dividing by 10 keeps the index exact and always below the size.
    return {times[times.size() / 2], times[times.size() * 9 / 10], submits[submits.size() / 2], cpu,
            r.drawnLastFrame(),      r.culledLastFrame()};
}

}  // namespace

int main(int argc, char** argv) {
    // A level of -1 means all levels; a given one is clamped to 0 to 3.
    int frames = 300, width = 1280, height = 720, onlyLevel = -1;
    bool night = false;
    std::string shot;
    // A flag that needs a value but comes last fails its test and ends in the usage message.
    // Numbers that are too small, or text that atoi reads as 0, are raised to the minimum instead
    // of refused.
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--frames" && i + 1 < argc)
            frames = std::max(10, std::atoi(argv[++i]));
        else if (a == "--width" && i + 1 < argc)
            width = std::max(64, std::atoi(argv[++i]));
        else if (a == "--height" && i + 1 < argc)
            height = std::max(64, std::atoi(argv[++i]));
        else if (a == "--level" && i + 1 < argc)
            onlyLevel = std::clamp(std::atoi(argv[++i]), 0, 3);
        else if (a == "--shot" && i + 1 < argc)
            shot = argv[++i];
        else if (a == "--night")
            night = true;
        else {
            std::fprintf(stderr,
                         "usage: render_bench [--frames N] [--level L] [--night] "
                         "[--width W] [--height H] [--shot PREFIX]\n");
            return 2;
        }
    }

    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
        return 1;
    }
    // SDL applies these attributes when the window and context are created, so they have to be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_Window* window =
        SDL_CreateWindow("render bench", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width,
                         height, SDL_WINDOW_OPENGL);
    // A failed window leaves the context null too, so the one check below covers both failures.
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "no OpenGL 3.3 core context: %s\n", SDL_GetError());
        return 1;
    }
    // Turns off waiting for the display refresh, which would otherwise round frame times up to the
    // refresh period and hide differences between levels.
    SDL_GL_SetSwapInterval(0);
    std::printf("%s, %s\n", glGetString(GL_RENDERER), glGetString(GL_VERSION));

    Scene scene;
    Street st = BuildStreet(scene, night);
    int renderers = int(scene.Components<MeshRenderer>().size());
    std::printf("%d renderers, %dx%d, %s, %d frames a level\n", renderers, width, height,
                night ? "night (lamps on)" : "day", frames);

    GlRenderer r;
    // Needs the context created above, which SDL has already made current on this thread.
    if (!r.Init()) return 1;
    r.SceneLoaded(scene);
    std::printf(
        "level  median ms  p90 ms  fps(median)  fps(p90)  in Draw ms  cpu ms  drawn  "
        "culled\n");
    for (int level = 0; level <= 3; ++level) {
        if (onlyLevel >= 0 && level != onlyLevel) continue;
        Figures f = Run(window, r, scene, st, level, frames, width, height);
        // Frame rates are 1000 divided by the milliseconds, so 16.67 ms shows as about 60. The p90
        // rate is that of a slow frame and is therefore the lower one.
        std::printf("%5d  %9.2f  %6.2f  %11.1f  %8.1f  %10.2f  %6.2f  %5d  %6d\n", level, f.median,
                    f.p90, 1000 / f.median, 1000 / f.p90, f.submit, f.cpu, f.drawn, f.culled);
        // Shows each level as it finishes, even when the output goes to a pipe or file.
        std::fflush(stdout);
        if (!shot.empty()) {
            // Draw once more and read it back before it is swapped away.
            r.Draw(scene, width, height, level);
            std::vector<unsigned char> px(size_t(width) * height * 4);
            // Rows of four-byte pixels always meet GL's default four-byte row alignment, so the
            // buffer has no padding at any width and width * 4 is the right stride.
            glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
            std::string file = shot + "-" + std::to_string(level) + ".png";
            // GL returns the bottom row first while PNG starts at the top, so the image would be
            // upside down without this.
            stbi_flip_vertically_on_write(1);
            stbi_write_png(file.c_str(), width, height, 4, px.data(), width * 4);
        }
    }
    // Runs while the context still exists, because GL objects can only be released through a
    // current context.
    r.Shutdown();
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
