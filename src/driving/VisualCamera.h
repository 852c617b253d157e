// A showcase camera: it jumps between four points, three seconds at each, round and round,
// and always looks at the car.
#pragma once

#include "game/Game.h"

namespace game {

class VisualCamera : public Behaviour {
public:
    ObjectRef Camera;
    ObjectRef One, Two, Three, Fore;
    ObjectRef Car;

    void Start() override;
    void Update() override;

    // The four stops, each scheduling the next.
    void First();
    void Second();
    void Third();
    void Foreth();

    static void Describe(ClassInfo<VisualCamera>& c);
};

}  // namespace game
