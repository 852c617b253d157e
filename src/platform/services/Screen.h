// Screenshots of the drawn frame. A request is answered at the end of the frame, after
// drawing: the desktop reads its back buffer; headless the answer is a plain picture, so the
// game's capture paths run the same way there.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  // rows from the top, 4 bytes a pixel
};

namespace Screen {

// `done` gets the frame being drawn, at the end of this frame (or of the next one, when asked
// for between frames).
void RequestCapture(std::function<void(const Picture&)> done);

// The desktop reads its frames through this; with none set captures get Placeholder().
using Reader = std::function<Picture()>;
void SetReader(Reader reader);

// 1280x720, opaque dark grey.
Picture Placeholder();

}  // namespace Screen

}  // namespace engine
