#include "platform/services/Screen.h"

#include "platform/engine/Engine.h"

namespace engine::Screen {
namespace {
Reader& TheReader() {
    static Reader r;
    return r;
}
}  // namespace

void RequestCapture(std::function<void(const Picture&)> done) {
    // The end of the frame comes after drawing, so the picture is the finished frame.
    Engine::Get().AtEndOfFrame([done = std::move(done)] {
        Reader& read = TheReader();
        done(read ? read() : Placeholder());
    });
}

void SetReader(Reader reader) {
    TheReader() = std::move(reader);
}

Picture Placeholder() {
    Picture p;
    p.width = 1280;
    p.height = 720;
    p.rgba.resize(static_cast<size_t>(p.width) * p.height * 4);
    for (size_t i = 0; i < p.rgba.size(); i += 4) {
        p.rgba[i] = p.rgba[i + 1] = p.rgba[i + 2] = 40;
        p.rgba[i + 3] = 255;
    }
    return p;
}

}  // namespace engine::Screen
