// The truck's customiser: five part categories stepped by one pair of arrows (the wheel cups
// of all fourteen wheels together) and a custom livery. Choices are stored when made and put
// on the truck at each scene start.
#pragma once

#include <string>

#include "game/Game.h"

namespace game {

class TruckCustom : public Behaviour {
public:
    static inline Shared<int> ArrowType{"TruckCustom.ArrowType"};
    static inline Shared<int> Skin{"TruckCustom.Skin"};  // 1 livery applied, 2 reset
    static inline Shared<int> TWheel{"TruckCustom.TWheel"};
    static inline Shared<int> Tbamper{"TruckCustom.Tbamper"};
    static inline Shared<int> Trofflights{"TruckCustom.Trofflights"};
    static inline Shared<int> Tsuncap{"TruckCustom.Tsuncap"};
    static inline Shared<int> Tshell{"TruckCustom.Tshell"};

    std::string LinkPath;  // the livery picture's path
    ObjectRef BamperOne, BamperTwo, CapOne, CapTwo, CapThree, HeadOne, HeadTwo, HeadThree, ShellOne,
        ShellTwo;
    // The four cups of each of the fourteen wheels.
    ObjectRef OneCupOne, OneCupTwo, OneCupThree, OneCupFore, TwoCupOne, TwoCupTwo, TwoCupThree,
        TwoCupFore, ThreeCupOne, ThreeCupTwo, ThreeCupThree, ThreeCupFore, ForeCupOne, ForeCupTwo,
        ForeCupThree, ForeCupFore, FiveCupOne, FiveCupTwo, FiveCupThree, FiveCupFore, SixCupOne,
        SixCupTwo, SixCupThree, SixCupFore, SevenCupOne, SevenCupTwo, SevenCupThree, SevenCupFore,
        EightCupOne, EightCupTwo, EightCupThree, EightCupFore, NineCupOne, NineCupTwo, NineCupThree,
        NineCupFore, TenCupOne, TenCupTwo, TenCupThree, TenCupFore, ElevenCupOne, ElevenCupTwo,
        ElevenCupThree, ElevenCupFore, TwelweCupOne, TwelweCupTwo, TwelweCupThree, TwelweCupFore,
        ThirteenCupOne, ThirteenCupTwo, ThirteenCupThree, ThirteenCupFore, FoerteenCupOne,
        FoerteenCupTwo, FoerteenCupThree, FoerteenCupFore;
    // The renderers that take the livery picture.
    RendererRef Body, Glass, Trailer, carpet;

    void Start() override;
    void Update() override;

    void Wheels();
    void Bampers();
    void RoofLights();
    void SunCaps();
    void Shells();
    void RightArrow();
    void LeftArrow();
    void PickImage(int maxSize);  // the argument is not used
    void Apply();
    void Reset();

    static void Describe(ClassInfo<TruckCustom>& c);

private:
    void ReadStore();
    void PutOn();
    void Arrow(int by);
};

}  // namespace game
