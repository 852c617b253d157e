#include "platform/render/TextureLoad.h"

#include <stb_image.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/engine/Engine.h"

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

}  // namespace

bool LoadTexturePixels(const std::string& path, Texture& t, std::string& why) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::file_status st = fs::status(path, ec);
    if (ec || !fs::exists(st)) {
        why = "no such file";
        return false;
    }
    if (fs::is_directory(st)) {
        why = "is a directory";
        return false;
    }
    if (!fs::is_regular_file(st)) {
        why = "is not a regular file";
        return false;
    }
    auto size = fs::file_size(path, ec);
    if (ec) {
        why = "cannot read its size";
        return false;
    }
    if (size > static_cast<std::uintmax_t>(kMaxTextureFileBytes)) {
        why = "file of " + std::to_string(size) + " bytes is over the 32 MB limit";
        return false;
    }

    // Read once and decode from memory, so the checks apply to the bytes decoded.
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> data(static_cast<size_t>(size));
    if (!in || !in.read(reinterpret_cast<char*>(data.data()), data.size())) {
        why = "cannot be read";
        return false;
    }
    if (!IsPng(data) && !IsJpeg(data)) {
        why = "not a PNG or JPEG file";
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
        why = std::string("corrupt image (") + stbi_failure_reason() + ")";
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

}  // namespace engine
