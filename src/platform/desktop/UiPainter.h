// Draws the scene's canvases with Dear ImGui's draw lists: images, texts, buttons with their
// pressed and hover looks, toggles, and the tooltip of the control under the mouse.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Scene.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/Ui.h"

struct ImDrawList;
struct ImFont;

namespace engine::desktop {

// "Enter / pad A": the keys and gamepad buttons bound to a button, as a player reads them.
std::string BindingsText(const Button& b);

class UiPainter {
public:
    // Adds the fonts to ImGui's atlas: the overlay's at `overlayPx` first (ImGui's default),
    // then the game's regular and bold faces at a large size, drawn scaled (the bold face
    // twice as large again for titles).
    void LoadFonts(float overlayPx);

    struct Frame {
        float width = 0, height = 0;  // drawable pixels
        float pointsPerPixel = 1;     // ImGui works in window coordinates
        GameObject* hovered = nullptr;
        float hoverSeconds = 0;
        Vec2 mouse;  // pixels from the bottom left
        std::function<unsigned(Texture*)> textureId;
    };
    void Draw(const std::vector<GameObject*>& drawOrder, const Frame& f, ImDrawList* dl);

private:
    struct Box {
        float x0, y0, x1, y1;  // ImGui points, top left origin
    };
    Box ToBox(const ScreenRect& r, const Frame& f) const;
    void DrawImage(GameObject& o, const Image& img, const Box& b, float scale, const Frame& f,
                   ImDrawList* dl);
    void DrawStick(const Joystick& j, const Box& b, float px, ImDrawList* dl);
    void DrawToggle(const Toggle& t, const Box& b, float scale, bool hovered, ImDrawList* dl);
    void DrawText(GameObject& o, const Text& t, const Box& b, float scale, const Frame& f,
                  ImDrawList* dl);
    void DrawTooltip(const Frame& f, ImDrawList* dl);

    ImFont* regular_ = nullptr;
    ImFont* bold_ = nullptr;
    ImFont* title_ = nullptr;
};

}  // namespace engine::desktop
