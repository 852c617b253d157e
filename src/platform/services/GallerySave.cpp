// The gallery bridge's save: PNG encoding needs stb, so this part lives with the texture
// decoder rather than in the engine library.
#include <fcntl.h>
#include <stb_image_write.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/services/Gallery.h"

namespace engine::Gallery {
namespace {

namespace fs = std::filesystem;

// An album or file name is one plain name inside the pictures folder.
bool PlainName(const std::string& n) {
    // A slash, "." or ".." would lead to another folder, and a NUL would cut the name short once
    // it is passed on through c_str().
    return !n.empty() && n != "." && n != ".." && n.find('/') == std::string::npos &&
           n.find('\0') == std::string::npos;
}

// Works as stb's write callback: context is the vector Save passes in, and appending keeps the PNG
// whole even if it comes in several pieces.
void Collect(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

bool WriteAll(int fd, const std::vector<std::uint8_t>& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        // One write may take only part of the bytes, so the loop goes on from done. An interrupted
        // call is repeated; a result of 0 counts as failure, or the loop could spin forever.
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// Empty on success, otherwise why not.
std::string Save(const std::vector<std::uint8_t>& rgb, int width, int height,
                 const fs::path& folder, const fs::path& target) {
    // Three bytes a pixel, so a 2x2 picture needs exactly 12. The cast makes the product a size_t
    // before it can overflow an int.
    if (width <= 0 || height <= 0 || rgb.size() != static_cast<size_t>(width) * height * 3)
        return "the picture has no pixels";
    std::vector<std::uint8_t> png;
    if (!stbi_write_png_to_func(Collect, &png, width, height, 3, rgb.data(), width * 3))
        return "the picture cannot be encoded as PNG";
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return ec.message();
    // For "cat.png" this is ".cat.png.XXXXXX", and mkstemp overwrites the X's in place. Being in
    // the target's folder keeps the rename on one file system.
    std::string temp = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    int fd = ::mkstemp(temp.data());
    if (fd < 0) return std::strerror(errno);
    bool ok = WriteAll(fd, png);
    std::string why = ok ? "" : std::strerror(errno ? errno : EIO);
    // The bytes are synced before the rename, so the final name never points at data that is still
    // unwritten. Each step runs only while ok holds, and why keeps the first error.
    if (ok && ::fsync(fd) != 0) ok = false, why = std::strerror(errno);
    // A new file would otherwise keep mkstemp's owner-only mode.
    if (ok && ::fchmod(fd, 0644) != 0) ok = false, why = std::strerror(errno);
    // The close comes first in the condition because the descriptor must be released after a
    // failure too.
    if (::close(fd) != 0 && ok) ok = false, why = std::strerror(errno);
    if (ok && std::rename(temp.c_str(), target.c_str()) != 0)
        ok = false, why = std::strerror(errno);
    if (!ok) ::unlink(temp.c_str());
    return why;
}

}  // namespace

Permission SaveImageToGallery(const std::vector<std::uint8_t>& rgb, int width, int height,
                              const std::string& album, const std::string& fileName, Saved saved) {
    Permission permission = GetPermission();
    if (permission != Permission::Granted) return permission;
    // These paths are only built here. Joining an absolute name would drop the pictures folder, so
    // PlainName has to pass before Save touches the disk.
    fs::path folder = fs::path(PicturesDir()) / album;
    fs::path target = folder / fileName;
    std::string why;
    if (PicturesDir().empty())
        why = "there is no pictures folder";
    else if (!PlainName(album) || !PlainName(fileName))
        why = "the album and the file need plain names";
    else
        why = Save(rgb, width, height, folder, target);
    if (!why.empty()) Log::Error("cannot save the picture " + target.string() + ": " + why);
    Scene* asked = Engine::Get().scene();
    // The file is already written or has failed by now; only the answer waits. The lambda owns its
    // copies because the caller's arguments are gone when it runs.
    Engine::Get().AtEndOfFrame([asked, saved = std::move(saved), ok = why.empty(), target] {
        if (saved && asked && Engine::Get().scene() == asked) saved(ok, target.string());
    });
    return permission;
}

}  // namespace engine::Gallery
