/*
 * Turns the ordered list of UI objects into ImGui draw commands, each object over the ones before
 * it and the tooltip over them all. LoadFonts has to run before ImGui builds its font atlas, since
 * the text drawing uses the faces it stores. Rects arrive in pixels with y up and are turned by
 * ToBox into ImGui points with y down; the draw methods work in those points. Lengths given in
 * canvas units are multiplied by the canvas scale and by pointsPerPixel.
 */
#include "platform/desktop/UiPainter.h"

#include <imgui.h>

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>

#include "platform/desktop/UiOrder.h"
#include "platform/engine/Log.h"
#include "platform/ui/Joystick.h"

namespace engine::desktop {
namespace {

constexpr float kFontPx = 64;  // the game's faces are rasterised once, at this size
// Titles on big screens would look soft scaled up from kFontPx; above this size they are
// drawn from the bold face rasterised at twice the size.
constexpr float kTitlePx = 80;
constexpr float kTooltipDelay = 0.45f;  // seconds of hovering before the tooltip shows

// Latin-1 and the punctuation texts tend to use.
const ImWchar kGlyphs[] = {0x0020, 0x00FF, 0x2013, 0x2014, 0x2018, 0x201E, 0x2022,
                           0x2022, 0x2026, 0x2026, 0x20AC, 0x20AC, 0};

const char* kFontDirs[] = {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/TTF",
                           "/usr/share/fonts/dejavu"};

// The first folder that has the file wins, and an empty string means none has it. The error_code
// overload keeps an unreadable folder from throwing.
std::string FindFont(const char* file) {
    for (const char* dir : kFontDirs) {
        std::string path = std::string(dir) + "/" + file;
        std::error_code ec;
        if (std::filesystem::exists(path, ec)) return path;
    }
    return "";
}

ImU32 Col(const Color& c, float alpha = 1) {
    return ImGui::ColorConvertFloat4ToU32(
        ImVec4(c.r, c.g, c.b, std::clamp(c.a * alpha, 0.0f, 1.0f)));
}

Color Times(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

Color Lighter(const Color& c, float k) {
    return {c.r + (1 - c.r) * k, c.g + (1 - c.g) * k, c.b + (1 - c.b) * k, c.a};
}

// The usual greyed-out look of a control that cannot be used.
const Color kDisabledTint{0.78f, 0.78f, 0.78f, 0.5f};

// An object outside any canvas is drawn unscaled.
float ScaleOf(const GameObject& o, float w, float h) {
    Canvas* c = Ui::CanvasOf(o);
    return c ? Ui::CanvasScale(*c, w, h) : 1.0f;
}

std::string KeyLabel(const std::string& key) {
    if (key == "Return") return "Enter";
    return key;
}

std::string PadLabel(const std::string& b) {
    static const std::pair<const char*, const char*> names[] = {{"leftshoulder", "LB"},
                                                                {"rightshoulder", "RB"},
                                                                {"leftstick", "left stick"},
                                                                {"rightstick", "right stick"},
                                                                {"dpup", "D-pad up"},
                                                                {"dpdown", "D-pad down"},
                                                                {"dpleft", "D-pad left"},
                                                                {"dpright", "D-pad right"},
                                                                {"back", "Back"},
                                                                {"start", "Start"},
                                                                {"guide", "Guide"}};
    for (auto& [n, label] : names)
        if (b == n) return std::string("pad ") + label;
    // Names outside the table are shown in capitals: "a" becomes "pad A". The cast below is needed
    // because toupper is undefined for negative char values.
    std::string up = b;
    for (char& c : up) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return "pad " + up;
}

bool SameWords(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The lines of a text broken to fit `width` (0: only at line breaks).
std::vector<std::pair<const char*, const char*>> Lines(const ImFont* font, float size,
                                                       const std::string& text, float width) {
    // The pairs point into `text`, which must outlive them. Empty text still gives one empty line,
    // and "a\n" gives two, the second empty, so line breaks at the end count in the height.
    std::vector<std::pair<const char*, const char*>> out;
    const char* s = text.c_str();
    const char* end = s + text.size();
    float scale = size / font->FontSize;
    while (true) {
        const char* nl = static_cast<const char*>(std::memchr(s, '\n', end - s));
        if (!nl) nl = end;
        const char* cut = width > 0 ? font->CalcWordWrapPositionA(scale, s, nl, width) : nl;
        // A cut that makes no headway would repeat forever, so the rest of the line is taken whole
        // even if it is too wide.
        if (cut <= s) cut = nl;
        const char* last = cut;
        while (last > s && last[-1] == ' ') --last;
        // Spaces at a break are dropped on both sides: they would shift centred and right-aligned
        // lines, whose widths are measured.
        out.emplace_back(s, last);
        s = cut;
        while (s < nl && *s == ' ') ++s;
        // The source line is used up here; otherwise the loop goes on with its wrapped remainder.
        if (s >= nl) {
            if (nl >= end) break;
            s = nl + 1;
        }
    }
    return out;
}

// The turn of an on-screen object about the screen's normal, in radians, counter-clockwise as
// seen: its local Z rotation (a steering wheel, a dial's needle).
float ScreenTurn(const GameObject& o) {
    // The turned x axis holds the angle: after a quarter turn it points to (0, 1), and atan2(1, 0)
    // is pi / 2.
    Vec3 right = o.localRotation() * Vec3::Right();
    return std::atan2(right.y, right.x);
}

// ImGui points of a rect corner turned by `angle` about `pivot` (y grows downwards there).
ImVec2 Turned(ImVec2 p, ImVec2 pivot, float cosA, float sinA) {
    // With the pivot at (0, 0), a quarter turn takes (10, 0) to (0, -10), which is straight up on
    // the screen.
    float dx = p.x - pivot.x, dy = pivot.y - p.y;  // y up for the turn
    return ImVec2(pivot.x + dx * cosA - dy * sinA, pivot.y - (dx * sinA + dy * cosA));
}

}  // namespace

std::string BindingsText(const Button& b) {
    std::string out;
    // Keys come before pad buttons, and the separator is added only once something stands before
    // it.
    auto add = [&out](const std::string& s) { out += (out.empty() ? "" : " / ") + s; };
    for (auto& k : b.keys) add(KeyLabel(k));
    for (auto& p : b.padButtons) add(PadLabel(p));
    return out;
}

void UiPainter::LoadFonts(float overlayPx) {
    ImGuiIO& io = ImGui::GetIO();
    std::string regular = FindFont("DejaVuSans.ttf"), bold = FindFont("DejaVuSans-Bold.ttf");
    if (regular.empty()) {
        Log::Info("DejaVu Sans not found; texts use ImGui's built-in font");
        // All three faces are the same font here, so the drawing code needs no case for a missing
        // one.
        regular_ = bold_ = title_ = io.Fonts->AddFontDefault();
        return;
    }
    ImFontConfig small;
    small.OversampleH = 2;
    io.Fonts->AddFontFromFileTTF(regular.c_str(), overlayPx, &small, kGlyphs);
    // Large glyphs need no oversampling to stay crisp when scaled down.
    ImFontConfig big;
    big.OversampleH = big.OversampleV = 1;
    regular_ = io.Fonts->AddFontFromFileTTF(regular.c_str(), kFontPx, &big, kGlyphs);
    // Without the bold file the regular one stands in, and titles still get their larger
    // rasterisation.
    if (bold.empty()) bold = regular;
    bold_ = io.Fonts->AddFontFromFileTTF(bold.c_str(), kFontPx, &big, kGlyphs);
    title_ = io.Fonts->AddFontFromFileTTF(bold.c_str(), kFontPx * 2, &big, kGlyphs);
}

UiPainter::Box UiPainter::ToBox(const ScreenRect& r, const Frame& f) const {
    // Flipping y swaps the edges: on a screen 720 high, a rect at y = 100 with height 50 spans 570
    // to 620 from the top, or 285 to 310 at half a point per pixel.
    float k = f.pointsPerPixel;
    return {r.x * k, (f.height - r.y - r.h) * k, (r.x + r.w) * k, (f.height - r.y) * k};
}

void UiPainter::Draw(const std::vector<GameObject*>& order, const Frame& f, ImDrawList* dl) {
    for (GameObject* o : order) {
        float scale = ScaleOf(*o, f.width, f.height);
        Box box = ToBox(Ui::RectOf(*o, f.width, f.height), f);
        // One object may carry several of these. The image goes first, as the background, and the
        // text last, so that nothing of the same object covers it.
        if (Image* img = o->GetComponent<Image>(); img && img->enabled)
            DrawImage(*o, *img, box, scale, f, dl);
        if (Joystick* j = o->GetComponent<Joystick>(); j && j->enabled)
            DrawStick(*j, box, scale * f.pointsPerPixel, dl);
        if (Toggle* t = o->GetComponent<Toggle>(); t && t->enabled)
            DrawToggle(*t, box, scale * f.pointsPerPixel, f.hovered == o, dl);
        if (Text* t = o->GetComponent<Text>(); t && t->enabled && !t->text.empty())
            DrawText(*o, *t, box, scale, f, dl);
    }
    DrawTooltip(f, dl);
}

void UiPainter::DrawImage(GameObject& o, const Image& img, const Box& b, float scale,
                          const Frame& f, ImDrawList* dl) {
    Color c = img.color;
    Button* button = o.GetComponent<Button>();
    bool hovered = button && f.hovered == &o;
    if (button) {
        // The order sets which look wins: an unusable button is greyed even while pressed or
        // hovered, and a pressed one does not also lighten.
        if (!Ui::Usable(o))
            c = Times(c, kDisabledTint);
        else if (button->pressed())
            c = Times(c, button->pressedColor);
        else if (hovered)
            c = Lighter(c, 0.14f);
    }
    // The fill cuts the image off from the right instead of squeezing it, because the texture's u
    // range shrinks with the width. A box 200 wide at 0.25 draws 50 points and shows the left
    // quarter of the texture.
    float fill = std::clamp(img.fillAmount, 0.0f, 1.0f);
    if (fill <= 0 || c.a <= 0) return;
    ImVec2 p0(b.x0, b.y0), p1(b.x0 + (b.x1 - b.x0) * fill, b.y1);
    float px = scale * f.pointsPerPixel;
    // The radius is 12 canvas units, but at most half the shorter side: a bar 8 points high gets
    // no more than 4.
    float rounding = img.rounded ? std::min(12 * px, std::min(p1.x - p0.x, p1.y - p0.y) / 2) : 0;
    // 0 stands for no texture, whether the image has none or no lookup was given, and leads to a
    // plain coloured shape.
    unsigned tex = img.texture && f.textureId ? f.textureId(img.texture) : 0;
    float turn = ScreenTurn(o);
    // ImGui's quads have no rounded corners, so rounded images stay on the upright path below. The
    // small threshold keeps rounding noise in the rotation from choosing the quad.
    if (std::fabs(turn) > 1e-4f && !img.rounded) {
        // Turned about the rect's pivot, as the object is placed.
        RectTransform* rt = o.GetComponent<RectTransform>();
        Vec2 pv = rt ? rt->pivot : Vec2{0.5f, 0.5f};
        // Taken from the whole box, not the filled part, so a partly filled image turns about the
        // same point as a full one. The pivot's y runs upwards, hence the subtraction from the
        // bottom edge.
        ImVec2 pivot(b.x0 + (b.x1 - b.x0) * pv.x, b.y1 - (b.y1 - b.y0) * pv.y);
        float cosA = std::cos(turn), sinA = std::sin(turn);
        ImVec2 q[4] = {Turned(p0, pivot, cosA, sinA), Turned(ImVec2(p1.x, p0.y), pivot, cosA, sinA),
                       Turned(p1, pivot, cosA, sinA),
                       Turned(ImVec2(p0.x, p1.y), pivot, cosA, sinA)};
        if (tex)
            dl->AddImageQuad(reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(tex)), q[0],
                             q[1], q[2], q[3], ImVec2(0, 0), ImVec2(fill, 0), ImVec2(fill, 1),
                             ImVec2(0, 1), Col(c));
        else
            dl->AddQuadFilled(q[0], q[1], q[2], q[3], Col(c));
        // `hovered` is true only when there is a button, so `button` is not null here.
        if (hovered && !button->pressed())
            dl->AddQuad(q[0], q[1], q[2], q[3], IM_COL32(255, 255, 255, 150),
                        std::max(1.5f, 2.5f * px));
        return;
    }
    if (tex)
        dl->AddImageRounded(reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(tex)), p0, p1,
                            ImVec2(0, 0), ImVec2(fill, 1), Col(c), rounding);
    else
        dl->AddRectFilled(p0, p1, Col(c), rounding);
    if (hovered && !button->pressed())
        dl->AddRect(p0, p1, IM_COL32(255, 255, 255, 150), rounding, 0, std::max(1.5f, 2.5f * px));
}

void UiPainter::DrawStick(const Joystick& j, const Box& b, float px, ImDrawList* dl) {
    ImVec2 c((b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2);
    float r = std::min(b.x1 - b.x0, b.y1 - b.y0) / 2;
    if (r < 2) return;
    // A see-through ring with the knob where the stick reads, so the scene shows through.
    dl->AddCircleFilled(c, r, IM_COL32(0, 0, 0, 55), 48);
    dl->AddCircle(c, r, IM_COL32(255, 255, 255, 130), 48, std::max(1.5f, 3 * px));
    // The knob's centre moves within r - knob, which keeps the knob inside the ring at full
    // deflection: with r = 100 the knob's radius is 38 and its travel 62. Vertical is subtracted
    // because ImGui's y grows downwards.
    float knob = r * 0.38f;
    ImVec2 k(c.x + j.Horizontal() * (r - knob), c.y - j.Vertical() * (r - knob));
    dl->AddCircleFilled(k, knob, IM_COL32(255, 255, 255, j.held() ? 190 : 140), 32);
}

void UiPainter::DrawToggle(const Toggle& t, const Box& b, float px, bool hovered, ImDrawList* dl) {
    // The square is at most 30 canvas units, shrinks to fit a lower box, and sits at the box's
    // left edge, centred in height.
    float side = std::min(b.y1 - b.y0, 30 * px);
    float y = (b.y0 + b.y1 - side) / 2;
    ImVec2 p0(b.x0, y), p1(b.x0 + side, y + side);
    float r = 5 * px;
    dl->AddRectFilled(p0, p1, IM_COL32(0, 0, 0, hovered ? 120 : 90), r);
    dl->AddRect(p0, p1, IM_COL32(255, 255, 255, hovered ? 255 : 210), r, 0, std::max(1.5f, 2 * px));
    if (!t.isOn) return;
    // The tick's points are fractions of the square, so it scales along: at side 30 they lie at
    // (6.6, 15.6), (12.6, 21.6) and (23.4, 8.4).
    ImVec2 mark[3] = {ImVec2(p0.x + side * 0.22f, p0.y + side * 0.52f),
                      ImVec2(p0.x + side * 0.42f, p0.y + side * 0.72f),
                      ImVec2(p0.x + side * 0.78f, p0.y + side * 0.28f)};
    dl->AddPolyline(mark, 3, IM_COL32(255, 255, 255, 255), 0, std::max(2.0f, side * 0.13f));
}

void UiPainter::DrawText(GameObject& o, const Text& t, const Box& b, float scale, const Frame& f,
                         ImDrawList* dl) {
    GameObject* control = ControlOf(o);
    bool inButton = control && control->GetComponent<Button>();
    float size = t.fontSize * scale * f.pointsPerPixel;
    // The title face goes by the size on screen, the bold one by the size in canvas units. Text of
    // size 48 at scale 2 comes to 96 points and takes the title face; at scale 1 it takes the bold
    // one.
    ImFont* font = size > kTitlePx ? title_ : inButton || t.fontSize >= 40 ? bold_ : regular_;
    if (size < 1 || !font) return;
    // The same half alpha as kDisabledTint, so the label fades together with its button.
    float alpha = inButton && !Ui::Usable(*control) ? 0.5f : 1.0f;
    auto lines = Lines(font, size, t.text, b.x1 - b.x0);
    // Lines are `size` apart and centred as a block: three lines of 20 in a box 100 high start 20
    // below its top. A block that is too high sticks out equally above and below.
    float y = (b.y0 + b.y1 - size * lines.size()) / 2;
    // A soft drop shadow keeps light text readable on any background.
    float off = std::max(1.0f, size * 0.05f);
    for (auto& [from, to] : lines) {
        // Each line is measured by itself, since alignment applies per line.
        float width = font->CalcTextSizeA(size, FLT_MAX, 0, from, to).x;
        float x = t.align == Text::Align::Left    ? b.x0
                  : t.align == Text::Align::Right ? b.x1 - width
                                                  : (b.x0 + b.x1 - width) / 2;
        // Two faint copies at different offsets make the soft edge. They take on the text's own
        // alpha, so the shadow fades with the text.
        dl->AddText(font, size, ImVec2(x + off, y + off * 1.4f),
                    Col({0, 0, 0, 0.28f}, t.color.a * alpha), from, to);
        dl->AddText(font, size, ImVec2(x + off * 0.5f, y + off * 0.7f),
                    Col({0, 0, 0, 0.3f}, t.color.a * alpha), from, to);
        dl->AddText(font, size, ImVec2(x, y), Col(t.color, alpha), from, to);
        y += size;
    }
}

void UiPainter::DrawTooltip(const Frame& f, ImDrawList* dl) {
    // Without the regular face LoadFonts has not run, and there is nothing to measure or draw
    // with.
    if (!f.hovered || f.hoverSeconds < kTooltipDelay || !regular_) return;
    Button* b = f.hovered->GetComponent<Button>();
    if (!b) return;
    std::string keys = BindingsText(*b), tip = b->tooltip;
    // A tooltip that only names the key says nothing the bindings line does not.
    for (auto& k : b->keys)
        if (SameWords(tip, KeyLabel(k)) || SameWords(tip, k)) tip.clear();
    // Catches a tooltip that repeats the whole bindings line, such as "enter / pad a", which no
    // single key matches.
    if (SameWords(tip, keys)) tip.clear();
    if (tip.empty() && keys.empty()) return;

    float scale = ScaleOf(*f.hovered, f.width, f.height) * f.pointsPerPixel;
    // The lower limits keep the text legible on a small canvas: at scale 0.5 the tip would be 10
    // points and is drawn at 13.
    float size = std::max(13.0f, 20 * scale), small = std::max(12.0f, 17 * scale);
    float pad = 9 * scale;
    ImVec2 tipSize =
        tip.empty() ? ImVec2(0, 0) : regular_->CalcTextSizeA(size, FLT_MAX, 0, tip.c_str());
    ImVec2 keySize =
        keys.empty() ? ImVec2(0, 0) : bold_->CalcTextSizeA(small, FLT_MAX, 0, keys.c_str());
    // The gap is only needed between two lines; one line alone has just the padding around it.
    float gap = !tip.empty() && !keys.empty() ? 4 * scale : 0;
    float w = std::max(tipSize.x, keySize.x) + pad * 2, h = tipSize.y + keySize.y + gap + pad * 2;

    float screenW = f.width * f.pointsPerPixel, screenH = f.height * f.pointsPerPixel;
    ImVec2 m(f.mouse.x * f.pointsPerPixel, (f.height - f.mouse.y) * f.pointsPerPixel);
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow. A
    // tooltip wider than the screen starts at the left edge.
    float x = std::clamp(m.x + 14 * scale, 0.0f, std::max(0.0f, screenW - w));
    float y = m.y + 24 * scale;
    // Where there is no room below the pointer the box moves above it; the next line then keeps
    // its top on the screen.
    if (y + h > screenH) y = m.y - h - 10 * scale;
    y = std::max(0.0f, y);

    dl->AddRectFilled(ImVec2(x, y), ImVec2(x + w, y + h), IM_COL32(12, 16, 24, 235), 7 * scale);
    dl->AddRect(ImVec2(x, y), ImVec2(x + w, y + h), IM_COL32(255, 255, 255, 60), 7 * scale, 0, 1);
    float ty = y + pad;
    if (!tip.empty()) {
        dl->AddText(regular_, size, ImVec2(x + pad, ty), IM_COL32(255, 255, 255, 255), tip.c_str());
        // Moves down past the tip, so that the bindings take the top line when there is no tip.
        ty += tipSize.y + gap;
    }
    if (!keys.empty())
        dl->AddText(bold_, small, ImVec2(x + pad, ty), IM_COL32(245, 160, 60, 255), keys.c_str());
}

}  // namespace engine::desktop
