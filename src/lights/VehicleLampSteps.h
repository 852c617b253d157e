// The steps of the vehicles' endless lamp loops. Each step sets every lamp of its group from a
// picture, so what a step shows never depends on the step before it, and then schedules the
// step that follows; the last step of a loop names the first.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstring>
#include <initializer_list>

#include "game/Game.h"

namespace game::vehiclelamps {

struct LampStep {
    const char* picture;  // one mark per lamp of the group, in order: '1' shown, '0' hidden
    const char* next;     // the operation that runs next
    float delay;          // seconds until it runs
};

// Shows and hides every lamp of `lamps` as `picture` says.
inline void ShowPicture(std::initializer_list<ObjectRef*> lamps, const char* picture) {
    assert(std::strlen(picture) == lamps.size() && "a lamp picture names every lamp of its group");
    std::size_t i = 0;
    for (ObjectRef* lamp : lamps) (*lamp)->SetActive(picture[i++] == '1');
}

// Runs one step of a loop of `owner`: its picture now, its successor after its delay.
inline void RunStep(Behaviour& owner, std::initializer_list<ObjectRef*> lamps,
                    const LampStep& step) {
    ShowPicture(lamps, step.picture);
    owner.Invoke(step.next, step.delay);
}

}  // namespace game::vehiclelamps
