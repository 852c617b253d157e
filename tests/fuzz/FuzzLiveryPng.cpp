// Fuzz target: livery pictures. Any bytes in a picked file are either a PNG within the size
// limits, decoded into whole RGBA rows, or refused with a reason and the texture left as it was.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/engine/Log.h"
#include "platform/render/TextureLoad.h"

using namespace engine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = [] {
        Log::SetEcho(false);
        const char* tmp = std::getenv("TMPDIR");
        return std::string(tmp && *tmp ? tmp : "/tmp") + "/livery-fuzz-" +
               std::to_string(getpid()) + ".png";
    }();
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    Texture t;
    t.width = 3;
    t.height = 5;
    const unsigned version = t.version;
    std::string why;
    const bool ok = LoadTexturePixels(path, t, why, PictureFormats::PngOnly);
    std::remove(path.c_str());
    bool sound;
    if (ok) {
        sound = t.width > 0 && t.height > 0 && t.width <= kMaxTextureSide &&
                t.height <= kMaxTextureSide &&
                t.rgba.size() == static_cast<std::size_t>(t.width) * t.height * 4 &&
                t.version != version;
    } else {
        sound =
            !why.empty() && t.width == 3 && t.height == 5 && t.rgba.empty() && t.version == version;
    }
    if (!sound) {
        std::fprintf(stderr, "livery fuzz: %s\n",
                     ok ? "a bad decode" : "a refusal that changed the texture");
        std::abort();
    }
    return 0;
}
