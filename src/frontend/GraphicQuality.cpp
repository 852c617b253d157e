#include "frontend/GraphicQuality.h"

namespace game {

void GraphicQuality::Describe(ClassInfo<GraphicQuality>& c) {
    c.Field("GraphicNumber", &GraphicQuality::GraphicNumber);
    c.Op("Low", &GraphicQuality::Low)
        .Op("Medium", &GraphicQuality::Medium)
        .Op("High", &GraphicQuality::High);
}

// Codes 1 to 3 are levels 0 to 2; a code never stored leaves the quality as it is.
void GraphicQuality::Update() {
    GraphicNumber = Prefs().GetInt("GraphicSave");
    if (GraphicNumber >= 1 && GraphicNumber <= 3)
        engine::TheEngine().SetQualityLevel(GraphicNumber - 1, true);
}

void GraphicQuality::Choose(int code) {
    GraphicNumber = code;
    Prefs().SetInt("GraphicSave", code);
}
void GraphicQuality::Low() {
    Choose(1);
}
void GraphicQuality::Medium() {
    Choose(2);
}
void GraphicQuality::High() {
    Choose(3);
}

}  // namespace game
