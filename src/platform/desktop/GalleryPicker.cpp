/*
 * Lets the player browse folders for a PNG picture in an ImGui window and answers the pending
 * Gallery request with its path. Open stores the request and Show lists a folder into items_; from
 * then on Draw, called once a frame, builds the window, makes missing thumbnails and acts on what
 * was clicked. A request ends in Gallery::Answer or Gallery::Cancel, and open_ tells whether one
 * is still waiting. Thumbnails are GL textures owned by the items, so making and freeing them
 * needs the GL context current.
 */
#include "platform/desktop/GalleryPicker.h"

#include <epoxy/gl.h>
#include <imgui.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "platform/render/TextureLoad.h"

namespace engine::desktop {
namespace {

namespace fs = std::filesystem;

constexpr int kThumbSide = 96;        // px, the longer side of a thumbnail
constexpr int kThumbsPerFrame = 1;    // decoding is slow for big pictures; one a frame
constexpr float kWindowShare = 0.8f;  // of the screen's width and height

bool IsPngName(const std::string& name) {
    if (name.size() < 4) return false;
    std::string ext = name.substr(name.size() - 4);
    // tolower is undefined for negative values, which a plain char can hold in a non-ASCII name.
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".png";
}

}  // namespace

// An empty result with an empty error means a folder with nothing to show; a folder that cannot be
// opened sets error instead. The limit counts kept entries and applies before sorting.
std::vector<GalleryEntry> ListGalleryFolder(const std::string& folder, std::string& error,
                                            size_t limit) {
    std::vector<GalleryEntry> out;
    error.clear();
    std::error_code ec;
    fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
    if (ec) {
        error = "cannot open " + folder + " (" + ec.message() + ")";
        return out;
    }
    for (; it != fs::directory_iterator() && out.size() < limit; it.increment(ec)) {
        // A failed step ends the listing but keeps what was read so far.
        if (ec) break;
        std::string name = it->path().filename().string();
        if (name.empty() || name[0] == '.') continue;
        std::error_code sec;
        // Links are followed: a link to a folder is a folder, to a picture a picture.
        fs::file_status st = fs::status(it->path(), sec);
        // An entry whose status cannot be read is left out alone; the rest are still listed.
        if (sec) continue;
        if (fs::is_directory(st))
            out.push_back({name, it->path().string(), true});
        else if (fs::is_regular_file(st) && IsPngName(name))
            out.push_back({name, it->path().string(), false});
    }
    std::sort(out.begin(), out.end(), [](const GalleryEntry& a, const GalleryEntry& b) {
        // Folders come first, then names by byte value, so "Zoo" sorts before "apple".
        return a.folder != b.folder ? a.folder : a.name < b.name;
    });
    return out;
}

// No GL call here, as the context may already be gone. After Close open_ is false, so nothing is
// cancelled twice.
GalleryPicker::~GalleryPicker() {
    // The textures die with the GL context; FreeThumbnails ran before it, when it could.
    if (open_) Gallery::Cancel();
}

void GalleryPicker::Open(const Gallery::Request& request) {
    request_ = request;
    open_ = true;
    // Reopening returns to the last folder shown and reads it afresh.
    Show(folder_.empty() ? root_ : folder_);
}

// Also called with no request waiting, as on a scene load; then it only frees the thumbnails.
void GalleryPicker::Close() {
    if (open_) Gallery::Cancel();
    open_ = false;
    FreeThumbnails();
}

void GalleryPicker::Show(const std::string& folder) {
    // Must come before the items are cleared: they hold the only copies of the texture names.
    FreeThumbnails();
    folder_ = folder;
    items_.clear();
    for (GalleryEntry& e : ListGalleryFolder(folder, error_)) items_.push_back({std::move(e)});
}

void GalleryPicker::FreeThumbnails() {
    for (Item& i : items_) {
        if (i.texture) glDeleteTextures(1, &i.texture);
        i.texture = 0;
        // Lets a thumbnail be made again if the item is drawn later.
        i.tried = false;
    }
}

void GalleryPicker::MakeThumbnail(Item& item) {
    // Set before loading, so an unreadable picture is not decoded again every frame.
    item.tried = true;
    Texture t;
    std::string why;
    if (!LoadTexturePixels(item.entry.path, t, why, PictureFormats::PngOnly)) return;
    // Nearest pixels, scaled down to the thumbnail's size, aspect kept.
    float scale = std::min(1.0f, static_cast<float>(kThumbSide) / std::max(t.width, t.height));
    // 384x192 gives scale 0.25 and a 96x48 thumbnail; smaller pictures keep their size. The lower
    // bound of 1 matters for thin strips: 3072x16 would otherwise get height 0.
    int w = std::max(1, static_cast<int>(t.width * scale));
    int h = std::max(1, static_cast<int>(t.height * scale));
    std::vector<std::uint8_t> px(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // At scale 0.25, thumbnail column 10 reads source column 40. The clamp keeps float
            // rounding inside the picture.
            int sx = std::min(t.width - 1, static_cast<int>(x / scale));
            int sy = std::min(t.height - 1, static_cast<int>(y / scale));
            std::copy_n(&t.rgba[(static_cast<size_t>(sy) * t.width + sx) * 4], 4,
                        &px[(static_cast<size_t>(y) * w + x) * 4]);
        }
    glGenTextures(1, &item.texture);
    glBindTexture(GL_TEXTURE_2D, item.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    // There are no mipmaps, and GL's default minifying filter would need them for the texture to
    // be usable.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    item.width = w;
    item.height = h;
}

void GalleryPicker::Draw(float width, float height) {
    if (!open_) return;
    ImGuiIO& io = ImGui::GetIO();
    // The size arrives in drawable pixels while ImGui lays out in window units: 2560 pixels at
    // scale 2 are 1280 units, so the window is 1024 wide.
    float ppp = io.DisplayFramebufferScale.x > 0 ? io.DisplayFramebufferScale.x : 1;
    ImVec2 size(width / ppp * kWindowShare, height / ppp * kWindowShare);
    ImGui::SetNextWindowSize(size, ImGuiCond_Always);
    ImGui::SetNextWindowPos(ImVec2(width / ppp * 0.5f, height / ppp * 0.5f), ImGuiCond_Always,
                            ImVec2(0.5f, 0.5f));
    ImGui::SetNextWindowFocus();
    bool keepOpen = true;
    // ImGui takes the window's identity from the part after ###, so another title still means the
    // same window.
    std::string title = (request_.title.empty() ? "Pictures" : request_.title) + "###gallery";
    ImGui::Begin(title.c_str(), &keepOpen, ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoMove);

    // Clicks are only noted while the window is built and acted on after End, because Show
    // replaces the items the loop walks through. These are copies, so the path outlives its item.
    std::string pick, enter;
    bool cancel = !keepOpen || ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Escape), false);
    if (ImGui::Button("Cancel")) cancel = true;
    ImGui::SameLine();
    fs::path here(folder_);
    // True for "/", which has nothing below its root; "/home" still has a parent to go up to.
    bool atTop = !here.has_relative_path();
    if (atTop) ImGui::BeginDisabled();
    if (ImGui::Button("Up")) enter = here.parent_path().string();
    if (atTop) ImGui::EndDisabled();
    ImGui::SameLine();
    if (ImGui::Button("Pictures")) enter = root_;
    ImGui::SameLine();
    ImGui::TextUnformatted(folder_.c_str());
    ImGui::Separator();

    ImGui::BeginChild("listing");
    if (!error_.empty()) ImGui::TextUnformatted(error_.c_str());
    if (error_.empty() && items_.empty()) ImGui::TextUnformatted("No PNG pictures here.");
    const float cell = kThumbSide + 24.0f;
    // A cell is 120 units, so 500 units give 4 columns; a narrower listing than one cell still
    // gets one.
    int columns = std::max(1, static_cast<int>(ImGui::GetContentRegionAvail().x / cell));
    int made = 0;
    if (!items_.empty() && ImGui::BeginTable("grid", columns)) {
        for (size_t i = 0; i < items_.size(); ++i) {
            Item& it = items_[i];
            ImGui::TableNextColumn();
            // Many buttons share a label such as "[folder]"; the index keeps their ImGui ids
            // apart.
            ImGui::PushID(static_cast<int>(i));
            ImVec2 box(kThumbSide, kThumbSide);
            bool clicked = false;
            if (it.entry.folder) {
                clicked = ImGui::Button("[folder]", box);
            } else {
                // Only pictures in view get their thumbnails made.
                if (!it.tried && made < kThumbsPerFrame && ImGui::IsRectVisible(box)) {
                    MakeThumbnail(it);
                    ++made;
                }
                if (it.texture) {
                    // Fits the longer side to the box, also enlarging: 24x12 is shown at 96x48.
                    float s = std::min(box.x / it.width, box.y / it.height);
                    clicked = ImGui::ImageButton(
                        reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(it.texture)),
                        ImVec2(it.width * s, it.height * s));
                } else {
                    clicked = ImGui::Button(it.tried ? "(unreadable)" : "...", box);
                }
            }
            if (clicked) (it.entry.folder ? enter : pick) = it.entry.path;
            std::string label =
                it.entry.name.size() > 16 ? it.entry.name.substr(0, 14) + "..." : it.entry.name;
            ImGui::TextUnformatted(label.c_str());
            // The name goes through "%s" so that a percent sign in it is not read as a format.
            if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", it.entry.name.c_str());
            ImGui::PopID();
        }
        ImGui::EndTable();
    }
    ImGui::EndChild();
    ImGui::End();

    if (!pick.empty()) {
        // Cleared before answering, so that a later Close does not cancel a request already
        // answered.
        open_ = false;
        FreeThumbnails();
        Gallery::Answer(pick);
    } else if (cancel) {
        Close();
    } else if (!enter.empty()) {
        Show(enter);
    }
}

}  // namespace engine::desktop
