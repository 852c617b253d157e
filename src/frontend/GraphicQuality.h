// Keeps a scene at the quality stored under "GraphicSave", re-applied on every frame, and
// offers three buttons that store it.
#pragma once

#include "game/Game.h"

namespace game {

class GraphicQuality : public Behaviour {
public:
    int GraphicNumber = 0;  // the quality code read last

    void Update() override;

    void Low();
    void Medium();
    void High();

    static void Describe(ClassInfo<GraphicQuality>& c);

private:
    void Choose(int code);
};

}  // namespace game
