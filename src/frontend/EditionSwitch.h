// The way between the editions: each operation chooses an edition's scene list and opens its
// menu, scene 0 of that list. The choice lasts for the process; the next launch starts in the
// edition the command line names.
#pragma once

#include <string>

#include "game/Game.h"

namespace game {

class EditionSwitch : public Behaviour {
public:
    void Intercity();
    void Classic();
    void Tours();

    static void Describe(ClassInfo<EditionSwitch>& c);

private:
    void Open(const std::string& edition);
};

}  // namespace game
