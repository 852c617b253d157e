#include "frontend/GraphicScene.h"

namespace game {

void GraphicScene::Describe(ClassInfo<GraphicScene>& c) {
    c.Field("G", &GraphicScene::G);
}

// High and medium as chosen; low, or nothing chosen yet, is level 0.
void GraphicScene::Start() {
    G = SettingsState::GraphicNumber;
    engine::TheEngine().SetQualityLevel(G == 3 ? 2 : G == 2 ? 1 : 0, true);
}

}  // namespace game
