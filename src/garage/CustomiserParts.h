// Part groups of the garage and the customisers: a row of objects of which one choice is
// shown at a time, and the custom livery picture that replaces a vehicle's main textures.
#pragma once

#include <string>
#include <vector>

#include "game/Game.h"

namespace game {

// Choice k (1-based) shows the k-th object and hides the others; 0 hides them all.
void ShowChoice(const std::vector<GameObject*>& row, int k);

// The choice of the first shown object of the row, or 0 when none is shown.
int ShownChoice(const std::vector<GameObject*>& row);

// The next choice of a row of `count` from `k`: the right arrow (+1) wraps the last to 1,
// the left arrow (-1) wraps 1 to the last.
int StepChoice(int k, int by, int count);

// A stored part value: 1..count shows that object, `hidden` (when not 0) hides them all, and
// anything else leaves the row as the scene has it.
void ApplyStoredChoice(const std::vector<GameObject*>& row, int value, int hidden = 0);

// The picture at "file:///" followed by `path` as a texture of the running scene. Null, after
// an error line, when it cannot be loaded: the materials then keep the textures they had.
Texture* LoadLivery(const std::string& path);

// Makes `livery` the main texture of the renderer's material; a null livery changes nothing.
void PaintLivery(const RendererRef& renderer, Texture* livery);

// Makes `livery` also the emission map of the renderer's material (lit boards and stickers).
void GlowLivery(const RendererRef& renderer, Texture* livery);

// A part category of a customiser: the shared variable that keeps the choice, its store key,
// and its rows of objects in choice order (one row, or one per wheel, all stepped together).
template <class T>
struct Category {
    Shared<int>* choice;
    const char* key;
    std::vector<std::vector<ObjectRef T::*>> rows;

    std::vector<std::vector<GameObject*>> Objects(T& self) const {
        std::vector<std::vector<GameObject*>> out;
        for (auto& row : rows) {
            out.emplace_back();
            for (auto m : row) out.back().push_back(&*(self.*m));
        }
        return out;
    }
};

// An arrow of a customiser: the shown object decides the current choice, not the stored one.
// The next choice is shown on every row, kept and written to the store; with nothing shown
// the arrow does nothing.
void StepShownChoice(const std::vector<std::vector<GameObject*>>& rows, int by, Shared<int>& choice,
                     const std::string& key);

template <class T>
void StepShownChoice(T& self, const Category<T>& c, int by) {
    StepShownChoice(c.Objects(self), by, *c.choice, c.key);
}

// Scene start of a customiser: a stored choice inside the range shows its object on every
// row; any other value leaves the category as the scene has it.
template <class T>
void ApplyStoredChoice(T& self, const Category<T>& c) {
    for (auto& row : c.Objects(self)) ApplyStoredChoice(row, *c.choice);
}

}  // namespace game
