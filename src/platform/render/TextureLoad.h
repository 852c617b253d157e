// Decoding texture files into a Texture's pixels, without any GL: the desktop renderer and
// headless code share it. Pixels are RGBA, rows top first as in the file.
#pragma once

#include <string>

#include "platform/render/Render.h"

namespace engine {

constexpr long long kMaxTextureFileBytes = 32ll * 1024 * 1024;
constexpr int kMaxTextureSide = 8192;

enum class PictureFormats { PngOrJpeg, PngOnly };

// Decodes a PNG or JPEG file into t.rgba, t.width and t.height and bumps t.version. Only a
// regular file is read (a link is followed to one, never to a folder, device or pipe), and its
// size and the picture's size are checked before decoding. On failure leaves t as it was and
// says why.
bool LoadTexturePixels(const std::string& path, Texture& t, std::string& why,
                       PictureFormats formats = PictureFormats::PngOrJpeg);

// A PNG picture at a "file:///" address (a livery picked from the gallery) as a texture of the
// current scene, decoded now; the same address gives the same texture while the scene lasts.
// Null, after one error line naming the file, when there is no scene or the picture cannot be
// used; the caller keeps the texture it had. A file that failed is tried again only once it
// has changed, so asking every frame logs it once.
Texture* LoadPictureTexture(const std::string& address);

// The file behind a Texture::source: "file:///a/b.png" (percent escapes decoded) or an asset
// name resolved in the assets folder.
std::string TextureFilePath(const std::string& source);

}  // namespace engine
