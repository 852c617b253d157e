/*
 * Shared helpers for part rows and livery pictures. Choices count from 1, and 0 means that no part
 * is shown.
 */
#include "garage/CustomiserParts.h"

#include "platform/render/TextureLoad.h"

namespace game {

void ShowChoice(const std::vector<GameObject*>& row, int k) {
    // A k outside the row, such as 0, matches no part and hides them all.
    for (size_t i = 0; i < row.size(); ++i) row[i]->SetActive(static_cast<int>(i) + 1 == k);
}

int ShownChoice(const std::vector<GameObject*>& row) {
    for (size_t i = 0; i < row.size(); ++i)
        if (row[i]->activeSelf()) return static_cast<int>(i) + 1;
    return 0;
}

int StepChoice(int k, int by, int count) {
    // Wraps at both ends: of 5 parts, 1 stepped by -1 gives (0 - 1 + 5) % 5 + 1 = 5, and 5 stepped
    // by 1 gives 1. The count must not be 0.
    return (k - 1 + by % count + count) % count + 1;
}

// A value that is neither in range nor the hidden one leaves the row as the scene set it; hidden 0
// means there is no such value.
void ApplyStoredChoice(const std::vector<GameObject*>& row, int value, int hidden) {
    if (value >= 1 && value <= static_cast<int>(row.size()))
        ShowChoice(row, value);
    else if (hidden != 0 && value == hidden)
        ShowChoice(row, 0);
}

Texture* LoadLivery(const std::string& path) {
    return engine::LoadPictureTexture("file:///" + path);
}

void PaintLivery(const RendererRef& renderer, Texture* livery) {
    if (!livery) return;
    if (Material* m = renderer->material())
        m->SetMainTexture(livery);
    else if (renderer)  // an unbound reference has been reported already
        engine::Log::Error("renderer \"" + renderer->gameObject().name +
                           "\" has no material to take the livery");
}

void GlowLivery(const RendererRef& renderer, Texture* livery) {
    if (!livery) return;
    if (Material* m = renderer->material()) {
        m->emissionMap = livery;
        ++m->version;
    }
}

void StepShownChoice(const std::vector<std::vector<GameObject*>>& rows, int by, Shared<int>& choice,
                     const std::string& key) {
    int k = 0;
    for (size_t i = 0; i < rows.size() && k == 0; ++i) k = ShownChoice(rows[i]);
    // With nothing shown there is no place to step from, so nothing is stored. Past this point
    // rows cannot be empty, which makes front() valid.
    if (k == 0) return;
    int next = StepChoice(k, by, static_cast<int>(rows.front().size()));
    for (auto& row : rows) ShowChoice(row, next);
    choice = next;
    Prefs().SetInt(key, next);
}

}  // namespace game
