// The livery picker of bus two in the two-bus garage: the picked picture's path and the livery
// switch (1 applied, 2 reset), kept in the store and copied from it every frame.
#pragma once

#include <string>

#include "game/BusLiveryState.h"
#include "game/Game.h"

namespace game {

class BusTwoLivery : public Behaviour {
public:
    static inline Shared<std::string>& BPath = BusLiveryState::BPath;
    static inline Shared<int>& BType = BusLiveryState::BType;

    // The https address of the page with bus two's livery template, a setting of the scene.
    std::string TemplateLink;

    void Update() override;

    // Button: asks the gallery for a picture; the argument is not used.
    void PickImage(int maxSize);
    void Apply();
    void Reset();  // the path stays stored, so Apply shows the same picture again
    // Opens the page with bus two's livery template; without an https address, says so. It
    // bears bus one's name, as the livery screen's buttons call it.
    void BusOneLiveryTemplate();

    static void Describe(ClassInfo<BusTwoLivery>& c);
};

}  // namespace game
