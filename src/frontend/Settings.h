// A settings menu of its own: Play and Garage behind a network check, and the steering input,
// the weather of the drive and the graphics quality, each marked by a pink mark. The store
// holds the choices; the menu reads them back on every frame.
#pragma once

#include "game/Game.h"
#include "game/SettingsState.h"

namespace game {

class Settings : public Behaviour, public SettingsState {
public:
    ObjectRef GraphicLowPink, GraphicMediumPink, GraphicHighPink;
    ObjectRef DayPink, NightPink, AutoPink, RainRandomPink;
    ObjectRef SteeringWheelPink, ArrowKeyPink, SensorPink;
    ObjectRef SettingPanel;
    ObjectRef ConnectionImage;

    void Start() override;
    void Update() override;

    void Play();
    void Garage();
    void D();  // timed
    void SettingBtn();
    void SteeringWheel();
    void ArrowKey();
    void Sensor();
    void Day();
    void Night();
    void Rain();
    void RainRandom();
    void GLow();
    void GMedium();
    void GHigh();

    static void Describe(ClassInfo<Settings>& c);

private:
    void ReadStore();
    // Returns false, leaving the marks as they are, for a value outside 1 to 3.
    bool DrawSteering();
    void DrawWeather();
    void ShowQuality(int code);
    void Leave(int scene);
    void SetQuality(int code);
};

}  // namespace game
