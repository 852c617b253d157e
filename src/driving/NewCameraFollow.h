// A follow camera that keeps its depth offset from one object and its side and height offset
// from another, then looks at a target. Depth follows in the same frame; side and height are
// taken at the end of the frame and so follow one frame later.
#pragma once

#include "game/Game.h"

namespace game {

class NewCameraFollow : public Behaviour {
public:
    ObjectRef Player;     // followed in depth (z)
    ObjectRef PlayerTwo;  // followed sideways and in height (x, y)
    Vec3 offset, offsett, newtrans;
    ObjectRef looktarget;

    void Start() override;
    void Update() override;

    static void Describe(ClassInfo<NewCameraFollow>& c);
};

}  // namespace game
