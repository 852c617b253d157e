#include "frontend/EditionSwitch.h"

#include <stdexcept>

#include "game/Scenes.h"

namespace game {

void EditionSwitch::Describe(ClassInfo<EditionSwitch>& c) {
    c.Op("Intercity", &EditionSwitch::Intercity)
        .Op("Classic", &EditionSwitch::Classic)
        .Op("Tours", &EditionSwitch::Tours);
}

// An edition that is not listed, or lists no menu, is refused with an error and the game stays
// where it is, in the edition it was in.
void EditionSwitch::Open(const std::string& edition) {
    engine::Engine& e = engine::TheEngine();
    const std::string before = e.Edition();
    try {
        e.SetEdition(edition);
    } catch (const std::runtime_error& err) {
        engine::Log::Error(std::string("edition switch: ") + err.what() + "; staying in \"" +
                           before + "\"");
        return;
    }
    if (!e.HasScene(Scenes::kMainMenu)) {
        e.SetEdition(before);
        engine::Log::Error("edition switch: \"" + edition + "\" has no menu; staying in \"" +
                           before + "\"");
        return;
    }
    e.LoadScene(Scenes::kMainMenu);
}

void EditionSwitch::Intercity() {
    Open("intercity");
}
void EditionSwitch::Classic() {
    Open("classic");
}
void EditionSwitch::Tours() {
    Open("tours");
}

}  // namespace game
