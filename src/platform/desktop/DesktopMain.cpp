// The desktop front end: the SDL2 window with an OpenGL 3.3 context, the frame loop in real
// time, and the presenter that draws each frame (the 3D view, then the on-screen controls and
// the debug overlay with Dear ImGui) and plays the scene's audio.
#include <epoxy/gl.h>
// epoxy before anything that might pull in other GL headers
#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/desktop/AdvertCards.h"
#include "platform/desktop/AudioOut.h"
#include "platform/desktop/DebugOverlay.h"
#include "platform/desktop/DesktopInput.h"
#include "platform/desktop/GalleryPicker.h"
#include "platform/desktop/UiOrder.h"
#include "platform/desktop/UiPainter.h"
#include "platform/desktop/VirtualPad.h"
#include "platform/desktop/WebAddress.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/services/Ads.h"
#include "platform/services/Gallery.h"
#include "platform/services/Platform.h"
#include "platform/services/Screen.h"
#include "platform/store/Store.h"

namespace engine::desktop {
namespace {

using Clock = std::chrono::steady_clock;
// Set while the program starts up, before main: the benchmark's "first frame after".
const Clock::time_point kProcessStart = Clock::now();

volatile std::sig_atomic_t gStop = 0;
void OnSignal(int) {
    gStop = 1;
}

constexpr int kDefaultWidth = 1280, kDefaultHeight = 720;
constexpr int kMinWidth = 480, kMinHeight = 320;
constexpr float kOverlayFontPx = 15;
// Without working vsync (no display refresh to wait for) the loop still rests between frames.
constexpr double kShortestFrame = 1.0 / 300;
constexpr int kBenchWarmUp = 20;

double Since(Clock::time_point t) {
    return std::chrono::duration<double>(Clock::now() - t).count();
}

int BenchFrames() {
    const char* v = std::getenv("INTERCITY_BENCH_FRAMES");
    if (!v) return 0;
    int n = std::atoi(v);
    return n > 0 ? n : 0;
}

struct Placement {
    int width = kDefaultWidth, height = kDefaultHeight;
    bool fullscreen = false;
};

// The size and state the window had last time, within what this display can show.
Placement Restore() {
    Placement p;
    SDL_Rect usable{0, 0, 7680, 4320};
    SDL_GetDisplayUsableBounds(0, &usable);
    Store& s = TheStore();
    int w = s.GetInt("WindowWidth"), h = s.GetInt("WindowHeight");
    if (w > 0 && h > 0) {
        p.width = w;
        p.height = h;
    }
    p.width = std::clamp(p.width, kMinWidth, std::max(kMinWidth, usable.w));
    p.height = std::clamp(p.height, kMinHeight, std::max(kMinHeight, usable.h));
    p.fullscreen = s.GetInt("WindowFullscreen") != 0;
    return p;
}

void Remember(const Placement& p) {
    Store& s = TheStore();
    if (s.GetInt("WindowWidth") != p.width) s.SetInt("WindowWidth", p.width);
    if (s.GetInt("WindowHeight") != p.height) s.SetInt("WindowHeight", p.height);
    if (s.GetInt("WindowFullscreen") != (p.fullscreen ? 1 : 0))
        s.SetInt("WindowFullscreen", p.fullscreen ? 1 : 0);
}

// A line on stdout for whoever started us, and the same in the log file.
void Fail(const std::string& line) {
    std::cout << "error: " << line << std::endl;
    Log::SetEcho(false);
    Log::Error(line);
    Log::SetEcho(true);
}

class Shell : public Presenter {
public:
    Shell(int benchFrames, const std::string& picturesDir, std::function<bool()> beforeFrame)
        : benchFrames_(benchFrames), beforeFrame_(std::move(beforeFrame)) {
        picker_.SetFolder(picturesDir);
    }
    ~Shell() override;
    // False (with the line printed) when there is no window to be had.
    bool Open();
    int Run();

    void Draw(Scene& scene) override;
    void SceneLoaded(Scene& scene) override;

private:
    void Events(Scene* scene);
    void ToggleFullscreen();
    Picture ReadFrame();
    void BenchStep(double frameSeconds);
    void DrawSize(int& w, int& h) const { SDL_GL_GetDrawableSize(window_, &w, &h); }

    int benchFrames_;
    std::function<bool()> beforeFrame_;  // the autopilot, when it drives
    bool sdl_ = false, imguiSdl_ = false, imguiGl_ = false, quit_ = false;
    SDL_Window* window_ = nullptr;
    SDL_GLContext gl_ = nullptr;
    Placement windowed_;
    bool fullscreen_ = false;

    DebugOverlay overlay_;
    // Made and shut down while the GL context is current.
    std::unique_ptr<GlRenderer> renderer_;
    bool rendererOk_ = false;
    UiPainter painter_;
    AudioOut audio_;
    DesktopInput input_;
    VirtualPad pad_;
    GalleryPicker picker_;
    AdvertCards adverts_;
    GameObject* hovered_ = nullptr;
    float hoverSeconds_ = 0;
    bool drawn_ = false;

    // The benchmark: frame times at each quality level.
    int benchLevel_ = -1, benchWarm_ = 0;
    std::vector<double> benchTimes_;
};

bool Shell::Open() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");  // ImGui's overlay works by touch too
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Displays a player can see: SDL would otherwise fall back to drawing off screen. Setting
    // SDL_VIDEODRIVER still picks any driver.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland,kmsdrm");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        Fail(std::string("no display to open the game window on (") + SDL_GetError() +
             "); run with --headless to play without one");
        return false;
    }
    sdl_ = true;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        Log::Info(std::string("no gamepad support: ") + SDL_GetError());
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0)
        Log::Info(std::string("no sensor support: ") + SDL_GetError());

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    Placement p = benchFrames_ ? Placement{} : Restore();
    windowed_ = p;
    fullscreen_ = p.fullscreen;
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (p.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow("Intercity", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, p.width,
                               p.height, flags);
    if (!window_) {
        Fail(std::string("cannot open the game window (") + SDL_GetError() + ")");
        return false;
    }
    SDL_SetWindowMinimumSize(window_, kMinWidth, kMinHeight);
    gl_ = SDL_GL_CreateContext(window_);
    if (!gl_ || epoxy_gl_version() < 33) {
        Fail(std::string("cannot get an OpenGL 3.3 context for the game window (") +
             (gl_ ? "the driver offers less" : SDL_GetError()) + ")");
        return false;
    }
    SDL_GL_MakeCurrent(window_, gl_);
    int interval = benchFrames_ ? 0 : 1;
    if (SDL_GL_SetSwapInterval(interval) != 0 && interval)
        Log::Info("no vsync on this display; frames are paced by the loop");
    Log::Info(std::string("OpenGL ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) +
              " on " + reinterpret_cast<const char*>(glGetString(GL_RENDERER)));

    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // the overlay's windows start where the code puts them
    io.LogFilename = nullptr;
    ImGui::StyleColorsDark();
    painter_.LoadFonts(kOverlayFontPx);
    imguiSdl_ = ImGui_ImplSDL2_InitForOpenGL(window_, gl_);
    imguiGl_ = ImGui_ImplOpenGL3_Init("#version 330 core");
    if (!imguiSdl_ || !imguiGl_) {
        Fail("cannot set up the drawing of the on-screen controls");
        return false;
    }

    renderer_ = std::make_unique<GlRenderer>();
    rendererOk_ = renderer_->Init();
    audio_.Open();
    pad_.OpenFromEnvironment();  // before the pads are counted, so it is one of them
    input_.Open();

    Engine::Get().SetPresenter(this);
    Screen::SetReader([this] { return ReadFrame(); });
    Application::SetUrlOpener(OpenInBrowser);
    // The player picks from the pictures folder here; there is no permission to ask for.
    Gallery::SetPermission(Gallery::Permission::Granted);
    Gallery::SetPicker([this](const Gallery::Request& r) { picker_.Open(r); });
    Ads::SetCardShower([this](const Ads::Card& card, std::function<void(bool)> closed) {
        adverts_.Open(card, std::move(closed));
    });
    return true;
}

Shell::~Shell() {
    Engine::Get().SetPresenter(nullptr);
    Screen::SetReader(nullptr);
    Application::SetUrlOpener(nullptr);
    Gallery::SetPicker(nullptr);
    Ads::SetCardShower(nullptr);
    adverts_.Close();
    picker_.Close();  // its thumbnails go while the GL context is there
    input_.Close();
    audio_.Close();
    if (renderer_) renderer_->Shutdown();
    renderer_.reset();
    if (imguiGl_) ImGui_ImplOpenGL3_Shutdown();
    if (imguiSdl_) ImGui_ImplSDL2_Shutdown();
    if (ImGui::GetCurrentContext()) ImGui::DestroyContext();
    if (gl_) SDL_GL_DeleteContext(gl_);
    if (window_) SDL_DestroyWindow(window_);
    if (sdl_) SDL_Quit();
}

void Shell::ToggleFullscreen() {
    // The windowed size is read before going fullscreen (and at the end): size events that
    // arrive around the switch may carry the other mode's size.
    if (!fullscreen_) SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
    fullscreen_ = !fullscreen_;
    SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // Back to the remembered size, also for a window that started out fullscreen.
    if (!fullscreen_) SDL_SetWindowSize(window_, windowed_.width, windowed_.height);
    windowed_.fullscreen = fullscreen_;
    if (!benchFrames_) Remember(windowed_);
}

void Shell::Events(Scene* scene) {
    ImGuiIO& io = ImGui::GetIO();
    // An advert card covers the game: no pointer reaches the controls under it.
    input_.SetPointerBlocked(adverts_.IsOpen() ||
                             ((overlay_.visible || picker_.IsOpen()) && io.WantCaptureMouse));
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
        ImGui_ImplSDL2_ProcessEvent(&ev);
        if (ev.type == SDL_QUIT) quit_ = true;
        if (ev.type == SDL_KEYDOWN && !ev.key.repeat) {
            if (ev.key.keysym.sym == SDLK_F1) overlay_.visible = !overlay_.visible;
            if (ev.key.keysym.sym == SDLK_F11) ToggleFullscreen();
            // A window manager closes the window on Alt+F4 itself; without one, so do we.
            if (ev.key.keysym.sym == SDLK_F4 && (ev.key.keysym.mod & KMOD_ALT)) quit_ = true;
        }
        // An advert card takes the keys pressed while it shows; a key let go still reaches the
        // game, so that nothing held stays pressed.
        if (adverts_.IsOpen() && ev.type == SDL_KEYDOWN) continue;
        input_.Handle(ev, scene);
    }
}

int Shell::Run() {
    Engine& e = Engine::Get();
    auto layout = [&] {
        int dw = 0, dh = 0, ww = 0, wh = 0;
        DrawSize(dw, dh);
        SDL_GetWindowSize(window_, &ww, &wh);
        e.screenWidth = static_cast<float>(std::max(dw, 1));
        e.screenHeight = static_cast<float>(std::max(dh, 1));
        input_.SetView(e.screenWidth, e.screenHeight, ww > 0 ? e.screenWidth / ww : 1,
                       wh > 0 ? e.screenHeight / wh : 1);
    };
    layout();
    e.LoadSceneNow(0);

    bool first = true;
    Clock::time_point last = Clock::now();
    const Clock::time_point opened = last;
    while (!quit_ && !gStop && !Application::QuitRequested()) {
        Clock::time_point start = Clock::now();
        float dt = first ? 1.0f / 60 : static_cast<float>(Since(last));
        last = start;
        if (!first) overlay_.AddFrameTime(dt);

        pad_.Advance(Since(opened));
        Events(e.scene());
        input_.Tick(e.scene());
        layout();
        input_.BeforeFrame(dt);
        if (beforeFrame_ && !beforeFrame_()) break;
        ImGui_ImplOpenGL3_NewFrame();
        ImGui_ImplSDL2_NewFrame();
        ImGui::NewFrame();
        drawn_ = false;
        e.Frame(dt);
        if (!drawn_) {
            ImGui::EndFrame();
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        SDL_GL_SwapWindow(window_);

        if (first && drawn_) {
            first = false;
            double s = Since(kProcessStart);
            char line[96];
            std::snprintf(line, sizeof line, "first frame after %.2f s (%dx%d)", s,
                          static_cast<int>(e.screenWidth), static_cast<int>(e.screenHeight));
            Log::Info(line);
            if (benchFrames_) std::printf("first frame after %.2f s\n", s);
        }
        double took = Since(start);
        if (benchFrames_) {
            BenchStep(took);
            continue;
        }
        if (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED)
            SDL_Delay(16);
        else if (took < kShortestFrame)
            std::this_thread::sleep_for(std::chrono::duration<double>(kShortestFrame - took));
    }
    if (!fullscreen_) SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
    if (!benchFrames_) Remember(windowed_);
    return 0;
}

void Shell::BenchStep(double seconds) {
    Engine& e = Engine::Get();
    if (benchLevel_ < 0 || benchTimes_.size() >= static_cast<size_t>(benchFrames_)) {
        if (benchLevel_ >= 0) {
            std::vector<double> t = benchTimes_;
            std::sort(t.begin(), t.end());
            double sum = 0;
            for (double x : t) sum += x;
            double median = t[t.size() / 2], p90 = t[std::min(t.size() - 1, t.size() * 9 / 10)];
            std::printf("quality %d: median %.2f ms, p90 %.2f ms, %.1f fps\n", benchLevel_,
                        median * 1000, p90 * 1000, t.size() / sum);
            std::fflush(stdout);
        }
        if (++benchLevel_ > 3) {
            quit_ = true;
            return;
        }
        e.SetQualityLevel(benchLevel_, true);
        benchWarm_ = kBenchWarmUp;
        benchTimes_.clear();
        return;
    }
    if (benchWarm_ > 0)
        --benchWarm_;
    else
        benchTimes_.push_back(seconds);
}

void Shell::Draw(Scene& scene) {
    Engine& e = Engine::Get();
    int w = 0, h = 0;
    DrawSize(w, h);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, w, h);
    if (rendererOk_) {
        renderer_->Draw(scene, w, h, e.QualityLevel());
    } else {
        glClearColor(0.1f, 0.1f, 0.12f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    audio_.Sync(scene);

    std::vector<GameObject*> order = DrawOrder(scene);
    GameObject* hit = input_.MouseInWindow()
                          ? PointerTarget(order, input_.MousePixels(), static_cast<float>(w),
                                          static_cast<float>(h))
                          : nullptr;
    hoverSeconds_ = hit && hit == hovered_ ? hoverSeconds_ + e.unscaledDeltaTime() : 0;
    hovered_ = hit;

    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    UiPainter::Frame f;
    f.width = static_cast<float>(w);
    f.height = static_cast<float>(h);
    f.pointsPerPixel = w > 0 ? static_cast<float>(ww) / w : 1;
    f.hovered = hovered_;
    f.hoverSeconds = hoverSeconds_;
    f.mouse = input_.MousePixels();
    f.textureId = [this](Texture* t) { return rendererOk_ ? renderer_->TextureId(t) : 0u; };
    painter_.Draw(order, f, ImGui::GetBackgroundDrawList());
    picker_.Draw(static_cast<float>(w), static_cast<float>(h));
    adverts_.Draw(static_cast<float>(w), static_cast<float>(h), e.unscaledDeltaTime());
    overlay_.Draw(scene, {w, h, renderer_->drawnLastFrame(), renderer_->culledLastFrame(),
                          renderer_->outsideViewLastFrame()});

    ImGui::Render();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    if (benchFrames_) glFinish();  // time the drawing, not just the queueing of it
    drawn_ = true;
}

void Shell::SceneLoaded(Scene& scene) {
    renderer_->SceneLoaded(scene);
    audio_.SceneLoaded();
    input_.SceneLoaded();
    picker_.Close();  // the scene that asked has gone
    adverts_.Close();
    hovered_ = nullptr;
    hoverSeconds_ = 0;
}

Picture Shell::ReadFrame() {
    int w = 0, h = 0;
    DrawSize(w, h);
    Picture p;
    p.width = w;
    p.height = h;
    std::vector<std::uint8_t> rows(static_cast<size_t>(w) * h * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // GL's rows run from the bottom; pictures run from the top, and are opaque.
    p.rgba.resize(rows.size());
    size_t stride = static_cast<size_t>(w) * 4;
    for (int y = 0; y < h; ++y)
        std::copy_n(&rows[(h - 1 - y) * stride], stride, &p.rgba[y * stride]);
    for (size_t i = 3; i < p.rgba.size(); i += 4) p.rgba[i] = 255;
    return p;
}

}  // namespace
}  // namespace engine::desktop

int RunDesktop(const std::string& picturesDir, std::function<bool()> beforeFrame) {
    using namespace engine::desktop;
    // Ctrl+C and a polite kill end the loop like closing the window, also on the way out of
    // an error.
    struct Signals {
        void (*oldInt)(int) = std::signal(SIGINT, OnSignal);
        void (*oldTerm)(int) = std::signal(SIGTERM, OnSignal);
        ~Signals() {
            std::signal(SIGINT, oldInt);
            std::signal(SIGTERM, oldTerm);
        }
    } signals;
    Shell shell(BenchFrames(), picturesDir, std::move(beforeFrame));
    return shell.Open() ? shell.Run() : 1;
}
