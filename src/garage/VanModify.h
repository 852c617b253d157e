// The van's customiser: its custom livery, and the party door that opens with its music.
#pragma once

#include <string>

#include "game/Game.h"

namespace game {

class VanModify : public Behaviour {
public:
    static inline Shared<int> VanSkinType{"VanModify.VanSkinType"};  // 1 applied, 2 reset

    std::string VanSkinPath;  // the livery picture's path
    // The renderers that take the livery picture.
    RendererRef Body, DJOpen, DJClose;
    ObjectRef OpenDoor, CloseDoor;  // the party door open and closed
    AudioRef Music;

    void Start() override;

    void PickImage(int maxSize);  // the argument is not used
    void Apply();
    void Reset();
    void DjBtn();

    static void Describe(ClassInfo<VanModify>& c);

private:
    void PutOn();
};

}  // namespace game
