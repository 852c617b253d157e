// The bus cabin's control state: every cabin button calls an operation of Keys, which changes
// the shared Keys.* codes that the drive train and the cabin presenter read.
#pragma once

#include "game/Game.h"

namespace game {

class Keys : public Behaviour {
public:
    static inline Shared<int> Acc{"Keys.Acc"};
    static inline Shared<int> Brk{"Keys.Brk"};
    static inline Shared<int> Eng{"Keys.Eng"};
    static inline Shared<int> Cam{"Keys.Cam"};
    static inline Shared<int> OilBulb{"Keys.OilBulb"};
    static inline Shared<int> ShutterMod{"Keys.ShutterMod"};
    static inline Shared<int> DriverDoorMod{"Keys.DriverDoorMod"};
    static inline Shared<int> BlinkerMod{"Keys.BlinkerMod"};
    static inline Shared<int> rl{"Keys.rl"};
    static inline Shared<int> HedMod{"Keys.HedMod"};
    static inline Shared<int> LedMod{"Keys.LedMod"};
    static inline Shared<int> InLightMod{"Keys.InLightMod"};
    static inline Shared<int> DoorMod{"Keys.DoorMod"};
    static inline Shared<int> Dhand{"Keys.Dhand"};
    static inline Shared<int> Hhand{"Keys.Hhand"};
    static inline Shared<int> Wpr{"Keys.Wpr"};
    static inline Shared<int> Deky{"Keys.Deky"};
    static inline Shared<int> GetPas{"Keys.GetPas"};
    static inline Shared<int> DropPas{"Keys.DropPas"};
    static inline Shared<int> Wisil{"Keys.Wisil"};

    ObjectRef GoButton, ComeButton, AccBtn, RevBtn, HidePanel, HidePanelButton, EngStartBtn,
        EngStopBtn, ControlsSet, ManBtn, HbrakeOn, HbrakeOff, BrakePedal, HBrakeWarning,
        CamEightBtn, CamNineBtn, CanvasRain, Panel, WaterMark;
    AudioRef RevTone, EngStartSound, EngStopSound, ShutterAudio, DoorOpenWav, DoorCloseWav,
        BlinkerWav, WarningAudio;
    AudioRef HornOne, HornTwo, HornThree, HornFour, HornFive, HornSix, HornSeven, HornEight,
        HornNine, HornTen, HornEleven, HornTwelwe;
    ObjectRef Loading;
    int AutoDep = 0, ManualDep = 0;
    ObjectRef RainImage;
    int SteeringMod = 0;
    ObjectRef SteeringWheel, LeftArrow, RightArrow, Sensor;
    int OneHorn = 0, TwoHorn = 0, ThreeHorn = 0;

    void Start() override;
    void Update() override;

    // Throttle, brake and gear.
    void AccOn();
    void AccOff();
    void RevOn();
    void RevOff();
    void BrakeOn();
    void BrakeOff();
    void GearButton();
    void HandBrakeOn();
    void HandBrakeOff();
    void BrakePedalCheck();
    void HbrakeWarningOff();

    // Engine and its start chain.
    void EngStart();
    void EnOne();
    void EnTwo();
    void EnThree();
    void EnFore();
    void EngStartTwo();
    void EngStartThree();
    void EngStop();
    void StartCheck();

    // Lights and signals.
    void LeftBlinkerBtn();
    void RightBlinkerBtn();
    void DualSignalBtn();
    void HeadLightBtn();
    void HedSignal();
    void HedOn();
    void HedOf();
    void LedBtn();
    void InLightBtn();
    void DhandBtn();
    void SignalHandRelease();

    // Doors, shutter and deck.
    void DoorBtn();
    void ShutterBtn();
    void ShutterAction();
    void DriverDoorBtn();
    void DoorOpen();
    void DekyBtn();
    void DekyOpen();

    // Horns, each a press/release pair.
    void HornOnePlay();
    void HornOneStop();
    void HornTwoPlay();
    void HornTwoStop();
    void HornThreePlay();
    void HornThreeStop();

    void WiperBtn();
    void WisilBtn();

    // Views.
    void CameraBtn();
    void CamEightOn();
    void CamNineOn();
    void CamEightOf();
    void CamNineOf();
    void CamEights();
    void CamOnes();
    void ManBtnPress();
    void Busbtnpress();

    // Passenger stops.
    void GetPasOn();
    void GetPasOff();
    void DropPasOn();
    void DropPasOff();

    // Panel visibility.
    void HideBtn();
    void EyeBtn();
    void LoadOk();

    static void Describe(ClassInfo<Keys>& c);

private:
    // One indicator button: its own on value toggles to its off value, anything else to on.
    void Blinker(int on, int off);
    // Plays the group's sound picked by the garage choice and stops the other three.
    void PlayHorn(int choice, const AudioRef (&group)[4]);
    void StopHorn(const AudioRef (&group)[4]);
    void ApplyRainOverlay();
    void ShowSideViewButtons(bool shown);
};

}  // namespace game
