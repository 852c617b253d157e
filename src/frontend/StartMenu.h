// The start menu: Play, Garage and back to the main menu, a settings picture with a quality
// choice kept under its own key and the steering choice. Its quality levels run the other way
// round from the other menus': 1 is high, 3 low.
#pragma once

#include "game/Game.h"
#include "game/SettingsState.h"

namespace game {

class StartMenu : public Behaviour, public StartMenuState {
public:
    ObjectRef SaveI, ConnectionImage, SettingImage;

    void Update() override;

    void Low();
    void Medium();
    void High();
    void Arrow();
    void Steering();
    void Sensor();
    void Play();
    void GarageButto();
    void D();  // timed
    void mainMenuBtn();
    void Saved();
    void S();  // timed
    void Setting();
    void Cansel();

    static void Describe(ClassInfo<StartMenu>& c);

private:
    void SetQuality(int code);
    void SetSteering(int code);
};

}  // namespace game
