// The desktop's stand-in for the phone's gallery: a window drawn with Dear ImGui that lists
// the PNG pictures and the folders of the pictures folder, with thumbnails, for the player to
// pick one or cancel. It answers the gallery bridge.
#pragma once

#include <string>
#include <vector>

#include "platform/services/Gallery.h"

namespace engine::desktop {

// One line of a folder's listing: folders first, then PNG pictures, each by name; hidden
// entries are left out.
struct GalleryEntry {
    std::string name;
    std::string path;
    bool folder = false;
};
// At most `limit` entries; `error` says why a folder cannot be listed.
std::vector<GalleryEntry> ListGalleryFolder(const std::string& folder, std::string& error,
                                            size_t limit = 2000);

class GalleryPicker {
public:
    GalleryPicker() = default;
    ~GalleryPicker();
    GalleryPicker(const GalleryPicker&) = delete;
    GalleryPicker& operator=(const GalleryPicker&) = delete;

    void SetFolder(const std::string& picturesDir) { root_ = picturesDir; }
    void Open(const Gallery::Request& request);
    // Without an answer (the scene changed under it, or the window closes).
    void Close();
    bool IsOpen() const { return open_; }
    // Builds the window; between ImGui::NewFrame and ImGui::Render, GL context current.
    void Draw(float width, float height);
    // Frees the thumbnails' GL textures; while the GL context is current.
    void FreeThumbnails();

private:
    struct Item {
        GalleryEntry entry;
        unsigned texture = 0;  // GL name of the thumbnail, 0 while there is none
        int width = 0, height = 0;
        bool tried = false;
    };
    void Show(const std::string& folder);
    void MakeThumbnail(Item& item);

    std::string root_, folder_, error_;
    Gallery::Request request_;
    std::vector<Item> items_;
    bool open_ = false;
};

}  // namespace engine::desktop
