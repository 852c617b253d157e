#include "platform/render/TextureLoad.h"

#include <fcntl.h>
#include <stb_image.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace engine {
namespace {

bool IsPng(const std::vector<unsigned char>& d) {
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    return d.size() >= 8 && std::memcmp(d.data(), sig, 8) == 0;
}

bool IsJpeg(const std::vector<unsigned char>& d) {
    return d.size() >= 3 && d[0] == 0xff && d[1] == 0xd8 && d[2] == 0xff;
}

unsigned BigEndian(const unsigned char* p, int bytes) {
    unsigned v = 0;
    for (int i = 0; i < bytes; ++i) v = v << 8 | p[i];
    return v;
}

// The size in the header, read here because the decoder turns down huge sizes with a vague
// message. False when the header does not say.
// Every PNG chunk up to the end chunk must fit in the file. The decoder grows its buffer to
// what a chunk claims before reading it, so a file of a hundred bytes could otherwise ask for
// gigabytes.
bool PngChunksFit(const std::vector<unsigned char>& d, std::string& why) {
    size_t at = 8;
    while (d.size() - at >= 8) {
        const unsigned long long length = BigEndian(&d[at], 4);
        const size_t left = d.size() - at - 8;
        if (length + 4 > left) {
            why = "corrupt image (a chunk claims " + std::to_string(length) +
                  " bytes, more than the file holds)";
            return false;
        }
        if (std::memcmp(&d[at + 4], "IEND", 4) == 0) break;
        at += 12 + static_cast<size_t>(length);
    }
    return true;
}

bool HeaderSize(const std::vector<unsigned char>& d, unsigned& w, unsigned& h) {
    if (IsPng(d)) {
        if (d.size() < 24 || std::memcmp(&d[12], "IHDR", 4) != 0) return false;
        w = BigEndian(&d[16], 4);
        h = BigEndian(&d[20], 4);
        return true;
    }
    // JPEG: walk the segments to the first start-of-frame marker.
    size_t i = 2;
    while (i + 9 < d.size() && d[i] == 0xff) {
        unsigned char m = d[i + 1];
        bool frame = m >= 0xc0 && m <= 0xcf && m != 0xc4 && m != 0xc8 && m != 0xcc;
        if (frame) {
            h = BigEndian(&d[i + 5], 2);
            w = BigEndian(&d[i + 7], 2);
            return true;
        }
        i += 2 + BigEndian(&d[i + 2], 2);
    }
    return false;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads the whole of a regular file of at most kMaxTextureFileBytes.
bool ReadRegularFile(const std::string& path, std::vector<unsigned char>& data, std::string& why) {
    // Looked at before opening: opening a device or a pipe can block or have effects.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        why = errno == ENOENT || errno == ENOTDIR ? "no such file" : std::strerror(errno);
        return false;
    }
    if (S_ISDIR(st.st_mode)) {
        why = "is a directory";
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        why = "is not a regular file";
        return false;
    }
    auto tooLarge = [&](unsigned long long size) {
        why = "file of " + std::to_string(size) + " bytes is over the 32 MB limit";
        return false;
    };
    if (static_cast<unsigned long long>(st.st_size) > kMaxTextureFileBytes)
        return tooLarge(static_cast<unsigned long long>(st.st_size));

    // Non-blocking, and checked again once open: the name may have been swapped meanwhile.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        why = std::string("cannot be opened (") + std::strerror(errno) + ")";
        return false;
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        why = "is not a regular file";
        return false;
    }
    if (static_cast<unsigned long long>(opened.st_size) > kMaxTextureFileBytes)
        return tooLarge(static_cast<unsigned long long>(opened.st_size));

    // One byte more than the limit shows a file that grew while being read.
    data.assign(static_cast<size_t>(opened.st_size) + 1, 0);
    size_t got = 0;
    while (got < data.size()) {
        ssize_t n = ::read(fd, data.data() + got, data.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            why = std::string("cannot be read (") + std::strerror(errno) + ")";
            return false;
        }
        if (n == 0) break;
        got += static_cast<size_t>(n);
        if (got > static_cast<size_t>(kMaxTextureFileBytes)) return tooLarge(got);
        if (got == data.size())
            data.resize(std::min<size_t>(data.size() * 2, kMaxTextureFileBytes + 1));
    }
    data.resize(got);
    return true;
}

}  // namespace

bool LoadTexturePixels(const std::string& path, Texture& t, std::string& why,
                       PictureFormats formats) {
    std::vector<unsigned char> data;
    if (!ReadRegularFile(path, data, why)) return false;
    if (formats == PictureFormats::PngOnly && !IsPng(data)) {
        why = data.empty() ? "empty file, not a PNG file" : "not a PNG file";
        return false;
    }
    if (!IsPng(data) && !IsJpeg(data)) {
        why = data.empty() ? "empty file, not a PNG or JPEG file" : "not a PNG or JPEG file";
        return false;
    }

    auto tooBig = [&](unsigned long long w, unsigned long long h) {
        if (w <= unsigned(kMaxTextureSide) && h <= unsigned(kMaxTextureSide)) return false;
        why = "image of " + std::to_string(w) + "x" + std::to_string(h) + " is over the " +
              std::to_string(kMaxTextureSide) + "x" + std::to_string(kMaxTextureSide) + " limit";
        return true;
    };
    unsigned hw = 0, hh = 0;
    if (HeaderSize(data, hw, hh) && tooBig(hw, hh)) return false;
    if (IsPng(data) && !PngChunksFit(data, why)) return false;
    int w = 0, h = 0, channels = 0;
    auto len = static_cast<int>(data.size());
    if (!stbi_info_from_memory(data.data(), len, &w, &h, &channels)) {
        why = std::string("unreadable image header (") + stbi_failure_reason() + ")";
        return false;
    }
    if (w <= 0 || h <= 0) {
        why = "image has no pixels";
        return false;
    }
    if (tooBig(w, h)) return false;

    unsigned char* pixels = stbi_load_from_memory(data.data(), len, &w, &h, &channels, 4);
    if (!pixels) {
        const char* reason = stbi_failure_reason();
        why = reason && *reason ? std::string("corrupt image (") + reason + ")" : "corrupt image";
        return false;
    }
    t.rgba.assign(pixels, pixels + static_cast<size_t>(w) * h * 4);
    stbi_image_free(pixels);
    t.width = w;
    t.height = h;
    ++t.version;
    return true;
}

std::string TextureFilePath(const std::string& source) {
    const std::string scheme = "file://";
    if (source.compare(0, scheme.size(), scheme) != 0) return Engine::Get().AssetPath(source);
    std::string out;
    for (size_t i = scheme.size(); i < source.size(); ++i) {
        int hi, lo;
        if (source[i] == '%' && i + 2 < source.size() && (hi = HexDigit(source[i + 1])) >= 0 &&
            (lo = HexDigit(source[i + 2])) >= 0) {
            out += static_cast<char>(hi * 16 + lo);
            i += 2;
        } else {
            out += source[i];
        }
    }
    return out;
}

namespace {

// What a file looked like when it failed to load; a failure is logged again only once the
// file differs.
std::string FileSignature(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return "missing " + std::to_string(errno);
    return std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino) + ":" +
           std::to_string(st.st_mode) + ":" + std::to_string(st.st_size) + ":" +
           std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec);
}

// "file:///" followed by a picked path keeps the path as it is; a proper file address has its
// escapes decoded. Extra leading slashes ("file:////home/...") name the same file.
std::string PicturePath(const std::string& address) {
    const std::string scheme = "file://";
    if (address.compare(0, scheme.size(), scheme) != 0) return TextureFilePath(address);
    std::string raw = address.substr(scheme.size());
    struct stat st {};
    std::string path = ::lstat(raw.c_str(), &st) == 0 ? raw : TextureFilePath(address);
    size_t slashes = path.find_first_not_of('/');
    if (slashes != std::string::npos && slashes > 1) path.erase(0, slashes - 1);
    return path;
}

}  // namespace

Texture* LoadPictureTexture(const std::string& address) {
    static std::map<std::string, std::string> failed;  // path -> its signature then
    Scene* scene = Engine::Get().scene();
    std::string path = PicturePath(address);
    // A texture of the scene with this address already (from the scene data, or loaded before)
    // is the one to fill: materials may point at it.
    Texture* known = nullptr;
    if (scene) {
        auto it = scene->textures.find(address);
        if (it != scene->textures.end()) known = it->second.get();
        if (known && !known->rgba.empty()) return known;
    }
    std::string signature = FileSignature(path);
    auto was = failed.find(path);
    if (was != failed.end() && was->second == signature) return nullptr;

    Texture loaded;
    loaded.source = address;
    std::string why = "there is no scene to hold it";
    if (!scene || !LoadTexturePixels(path, loaded, why, PictureFormats::PngOnly)) {
        failed[path] = signature;
        Log::Error("picture \"" + path + "\" cannot be loaded (" + why +
                   "); the texture it was for stays as it was");
        return nullptr;
    }
    failed.erase(path);
    if (!known) {
        auto& slot = scene->textures[address];
        slot = std::make_unique<Texture>();
        known = slot.get();
    }
    unsigned version = known->version;
    *known = std::move(loaded);
    known->version = version + 1;
    return known;
}

}  // namespace engine
