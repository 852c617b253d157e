// The F1 overlay: frame times, the scene's object tree, the pending timed calls and the last
// lines of the log.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"

namespace engine::desktop {

class DebugOverlay {
public:
    DebugOverlay();
    ~DebugOverlay();
    DebugOverlay(const DebugOverlay&) = delete;
    DebugOverlay& operator=(const DebugOverlay&) = delete;

    bool visible = false;

    // Every frame, shown or not, so the history is there when it opens.
    void AddFrameTime(float seconds);
    struct Stats {
        int width = 0, height = 0;
        int drawn = 0, culled = 0, outsideView = 0;
    };
    // Builds the ImGui windows; call between ImGui::NewFrame and ImGui::Render.
    void Draw(Scene& scene, const Stats& stats);

private:
    void Tree(GameObject& o);

    static constexpr size_t kHistory = 240;
    static constexpr size_t kLogLines = 200;
    std::vector<float> frameMs_ = std::vector<float>(kHistory, 0.0f);
    size_t next_ = 0;
    struct Line {
        LogLevel level;
        std::string text;
    };
    std::deque<Line> log_;
    int listener_ = 0;
};

}  // namespace engine::desktop
