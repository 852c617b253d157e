// Decoding texture files into a Texture's pixels, without any GL: the desktop renderer and
// headless code share it. Pixels are RGBA, rows top first as in the file.
#pragma once

#include <string>

#include "platform/render/Render.h"

namespace engine {

constexpr long long kMaxTextureFileBytes = 32ll * 1024 * 1024;
constexpr int kMaxTextureSide = 8192;

// Decodes a PNG or JPEG file into t.rgba, t.width and t.height and bumps t.version. On failure
// leaves t as it was and says why.
bool LoadTexturePixels(const std::string& path, Texture& t, std::string& why);

// The file behind a Texture::source: "file:///a/b.png" (percent escapes decoded) or an asset
// name resolved in the assets folder.
std::string TextureFilePath(const std::string& source);

}  // namespace engine
