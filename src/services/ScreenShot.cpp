/*
 * Takes a screenshot in two stages: GetPoto changes what is visible and requests a capture, and
 * the callback later hands the drawn frame to Capture. Capture converts it to RGB, passes it to
 * the gallery and restores the panel and watermark.
 */
#include "services/ScreenShot.h"

#include <algorithm>
#include <vector>

#include "platform/services/Gallery.h"
#include "platform/services/Screen.h"

namespace game {

namespace {
const char* const kAlbum = "Velmora";
const char* const kFileName = "ZELQ.png";

void Show(const ObjectRef& o, bool on) {
    if (o) o->SetActive(on);
}
}  // namespace

void ScreenShot::Describe(ClassInfo<ScreenShot>& c) {
    c.Field("panel", &ScreenShot::panel).Field("WaterMark", &ScreenShot::WaterMark);
    c.Op("GetPoto", &ScreenShot::GetPoto);
}

void ScreenShot::GetPoto() {
    Show(panel, false);
    Show(WaterMark, true);
    // The picture is taken once this frame has been drawn without the panel.
    engine::Scene* asked = engine::Engine::Get().scene();
    engine::Screen::RequestCapture([this, asked](const engine::Picture& frame) {
        // The scene may change before the frame arrives, and this behaviour belongs to the old
        // one, so Capture runs only if the scene that asked is still current.
        if (asked && engine::Engine::Get().scene() == asked) Capture(frame);
    });
}

void ScreenShot::Capture(const engine::Picture& frame) {
    const engine::Engine& e = engine::Engine::Get();
    const int width = static_cast<int>(e.screenWidth), height = static_cast<int>(e.screenHeight);
    {
        // 24-bit RGB of the whole screen; what the frame lacks stays black.
        std::vector<std::uint8_t> rgb(static_cast<size_t>(width) * height * 3);
        // The frame may differ in size from the screen, so just the area common to both is copied.
        const int w = std::min(width, frame.width), h = std::min(height, frame.height);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Source and target have their own row width and pixel size. With a 1280-wide
                // frame and a 1920-wide screen, pixel x 10, y 2 is read at (2 * 1280 + 10) * 4 =
                // 10280 and written at (2 * 1920 + 10) * 3 = 11550; the alpha byte is left out.
                const std::uint8_t* from =
                    &frame.rgba[(static_cast<size_t>(y) * frame.width + x) * 4];
                std::copy_n(from, 3, &rgb[(static_cast<size_t>(y) * width + x) * 3]);
            }
        auto permission = engine::Gallery::SaveImageToGallery(
            rgb, width, height, kAlbum, kFileName, [](bool success, const std::string& path) {
                engine::Log::Info(std::string("Media save result:") + (success ? "True" : "False") +
                                  path);
            });
        engine::Log::Info(std::string("PermissionResult:") +
                          engine::Gallery::PermissionName(permission));
    }  // the picture goes here
    Show(panel, true);
    Show(WaterMark, false);
}

}  // namespace game
