// The second bus's customiser: its custom livery, also lighting its light boards.
#pragma once

#include <string>

#include "game/Game.h"

namespace game {

class TBusModify : public Behaviour {
public:
    static inline Shared<int> BusTwoSkinType{"TBusModify.BusTwoSkinType"};  // 1 applied, 2 reset

    std::string BusTwoSkinPath;  // the livery picture's path
    // The renderers that take the livery picture.
    RendererRef Body, LightBoards, Carpet, Glasses, OpneDoor, CloseDoor, DriverCloseDoor,
        DriverOpenDoor, DjOpen, DjClose;

    void Start() override;

    void PickImage(int maxSize);  // the argument is not used
    void Apply();
    void Reset();

    static void Describe(ClassInfo<TBusModify>& c);

private:
    void PutOn();
};

}  // namespace game
