/*
 * Draws four ImGui windows for debugging: frame times, the object tree, pending timed calls and
 * the log. Frame times and log lines are gathered all the time, in a ring and a capped queue, so
 * they have content when the overlay is opened. Draw reads these together with the live scene and
 * engine, and Tree walks the objects recursively from each root.
 */
#include "platform/desktop/DebugOverlay.h"

#include <imgui.h>

#include <algorithm>
#include <cstdio>

#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"

namespace engine::desktop {

DebugOverlay::DebugOverlay() {
    // The listener holds this object's address, so the destructor has to remove it before log_
    // goes away.
    listener_ = Log::AddListener([this](LogLevel level, const std::string& text) {
        log_.push_back({level, text});
        if (log_.size() > kLogLines) log_.pop_front();
    });
}

DebugOverlay::~DebugOverlay() {
    Log::RemoveListener(listener_);
}

// Once the slot is written, next_ points at the oldest entry, the one to be overwritten next.
// After slot 239 it returns to 0.
void DebugOverlay::AddFrameTime(float seconds) {
    frameMs_[next_] = seconds * 1000;
    next_ = (next_ + 1) % kHistory;
}

void DebugOverlay::Tree(GameObject& o) {
    bool shown = o.activeInHierarchy();
    char label[512];
    // A label too long for the buffer is cut short, not written past its end.
    std::snprintf(label, sizeof label, "%s  [%s, %s]",
                  o.name.empty() ? "(unnamed)" : o.name.c_str(), o.activeSelf() ? "on" : "off",
                  shown ? "shown" : "hidden");
    if (!shown) ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(0.55f, 0.55f, 0.58f, 1));
    ImGuiTreeNodeFlags flags = o.children().empty() ? ImGuiTreeNodeFlags_Leaf : 0;
    // The object's address is the node's id, so siblings with the same name open and close
    // separately. A leaf also reports open and therefore reaches TreePop below.
    bool open = ImGui::TreeNodeEx(static_cast<void*>(&o), flags, "%s", label);
    // Popped before the children are drawn, so each of them picks its own colour.
    if (!shown) ImGui::PopStyleColor();
    if (ImGui::IsItemHovered() && !o.components().empty()) {
        std::string types;
        for (auto& c : o.components())
            types += std::string(types.empty() ? "" : ", ") + c->TypeName();
        ImGui::SetTooltip("%s", types.c_str());
    }
    if (!open) return;
    for (GameObject* c : o.children()) Tree(*c);
    ImGui::TreePop();
}

void DebugOverlay::Draw(Scene& scene, const Stats& stats) {
    if (!visible) return;
    Engine& e = Engine::Get();

    ImGui::SetNextWindowPos(ImVec2(10, 10), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowBgAlpha(0.85f);
    if (ImGui::Begin("Frame", nullptr, ImGuiWindowFlags_AlwaysAutoResize)) {
        // Adding kHistory first keeps the unsigned index from going below 0: with next_ at 0, the
        // last frame is in slot 239.
        float last = frameMs_[(next_ + kHistory - 1) % kHistory];
        float sum = 0, worst = 0;
        for (float ms : frameMs_) {
            sum += ms;
            worst = std::max(worst, ms);
        }
        // Slots not yet filled count as 0, so the mean reads low at first: 60 frames of 16 ms give
        // 960 / 240 = 4 ms.
        float mean = sum / kHistory;
        ImGui::Text("%.2f ms  (%.0f fps, mean %.2f ms, worst %.1f ms)", last,
                    mean > 0 ? 1000 / mean : 0.0f, mean, worst);
        // Starting at next_ draws the oldest frame on the left. The scale reaches at least 34 ms,
        // so small changes between quick frames do not look like spikes.
        ImGui::PlotLines("##ms", frameMs_.data(), static_cast<int>(kHistory),
                         static_cast<int>(next_), nullptr, 0, std::max(34.0f, worst),
                         ImVec2(320, 60));
        ImGui::Text("%dx%d, quality %d", stats.width, stats.height, e.QualityLevel());
        ImGui::Text("%d objects drawn, %d beyond the draw distance, %d outside the view",
                    stats.drawn, stats.culled, stats.outsideView);
        ImGui::Text("scene %d \"%s\", time %.2f s, scale %.2f", scene.buildIndex,
                    scene.name.c_str(), e.time(), e.timeScale());
    }
    // ImGui wants End after every Begin, also when Begin returned false for a collapsed window.
    ImGui::End();

    ImVec2 screen = ImGui::GetIO().DisplaySize;
    // FirstUseEver places a window only while ImGui has no stored position for it, so moving it by
    // hand lasts.
    ImGui::SetNextWindowPos(ImVec2(10, 190), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(360, std::max(200.0f, screen.y - 200)), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowBgAlpha(0.85f);
    if (ImGui::Begin("Objects")) {
        for (GameObject* root : scene.roots) Tree(*root);
    }
    ImGui::End();

    ImGui::SetNextWindowPos(ImVec2(std::max(460.0f, screen.x - 370), 10), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(360, 170), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowBgAlpha(0.85f);
    if (ImGui::Begin("Timed calls")) {
        auto calls = e.scheduler().Snapshot();
        if (calls.empty()) ImGui::TextDisabled("none pending");
        // The second number is the time left: a call due at 12.5 s shows 2.50 when the clock is at
        // 10 s.
        for (const TimedCall& c : calls)
            ImGui::Text("%8.2f s (in %.2f s)  %s.%s", c.due, c.due - e.time(),
                        c.target ? c.target->TypeName() : "?", c.op ? c.op->name.c_str() : "?");
    }
    ImGui::End();

    ImGui::SetNextWindowPos(ImVec2(380, std::max(190.0f, screen.y - 290)), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(std::max(300.0f, screen.x - 390), 280), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowBgAlpha(0.85f);
    if (ImGui::Begin("Log")) {
        // Asked before the lines are added: the view follows new lines only if it was already at
        // the bottom, so scrolling up to read is not undone.
        bool atEnd = ImGui::GetScrollY() >= ImGui::GetScrollMaxY();
        for (const Line& l : log_) {
            if (l.level == LogLevel::Error)
                ImGui::TextColored(ImVec4(1, 0.45f, 0.4f, 1), "[error] %s", l.text.c_str());
            else
                ImGui::TextUnformatted(l.text.c_str());
        }
        if (atEnd) ImGui::SetScrollHereY(1);
    }
    ImGui::End();
}

}  // namespace engine::desktop
