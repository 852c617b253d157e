// The stored weather choice (day, night or rain) and the buttons that make it.
#pragma once

#include "game/Game.h"

namespace game {

class Weather : public Behaviour {
public:
    // 1 day, 2 night, 3 rain; 0 when never chosen. Kept under the store key "R".
    static inline Shared<int> WType{"Weather.WType"};

    void Update() override;

    void Day();
    void Night();
    void Rain();

    static void Describe(ClassInfo<Weather>& c);

private:
    void Choose(int type);
};

}  // namespace game
