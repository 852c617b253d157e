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

}  // namespace game
