// A self-contained bus customiser: eight part categories stepped by one pair of arrows, and a
// custom livery picked from the gallery. Every choice is stored when it is made, and each
// scene start puts the stored choices and the livery on the bus.
#pragma once

#include <string>

#include "game/Game.h"

namespace game {

class BusCustomize : public Behaviour {
public:
    static inline Shared<int> ArrowType{"BusCustomize.ArrowType"};  // the category the arrows step
    static inline Shared<int> Skin{"BusCustomize.Skin"};            // 1 livery applied, 2 reset
    static inline Shared<int> BampersS{"BusCustomize.BampersS"};
    static inline Shared<int> RoofLightsS{"BusCustomize.RoofLightsS"};
    static inline Shared<int> SunCapsS{"BusCustomize.SunCapsS"};
    static inline Shared<int> MirrorsS{"BusCustomize.MirrorsS"};
    static inline Shared<int> SideBampersS{"BusCustomize.SideBampersS"};
    static inline Shared<int> WheelCupsS{"BusCustomize.WheelCupsS"};
    static inline Shared<int> StairsS{"BusCustomize.StairsS"};
    static inline Shared<int> SpoilersS{"BusCustomize.SpoilersS"};

    std::string LinkPath;  // the livery picture's path
    ObjectRef BamperOne, BamperTwo, BamperThree, BamperFore, BamperFive, BamperSix;
    // Cup k of each of the four wheels.
    ObjectRef WheelOneCupOne, WheelOneCupTwo, WheelOneCupThree, WheelOneCupFore, WheelTwoCupOne,
        WheelTwoCupTwo, WheelTwoCupThree, WheelTwoCupFore, WheelThreeCupOne, WheelThreeCupTwo,
        WheelThreeCupThree, WheelThreeCupFore, WheelForeCupOne, WheelForeCupTwo, WheelForeCupThree,
        WheelForeCupFore;
    ObjectRef CapOne, CapTwo, RoofLightOne, RoofLightTwo, SideBamperOne, SideBamperTwo,
        SideBamperThree, SpoilerOne, SpoilerTwo, SpoilerThree, SpoilerFore, StairOne, StairTwo,
        StairThree, MirrorSetOne, MirrorSetTwo;
    // The renderers that take the livery picture.
    RendererRef Sticker, StickerGlass, StickerLights, BampOne, BampTwo, BampThree, BampFore,
        BampFive, BampSix, Carpet, DJOpenDoor, DJCloseDoor, DoorOpen, DoorClose, MirrorSetOneS,
        SideBampOne, SpoileOne, SpoileTwo, SpoileThree, SpoileFore, Curtain;

    void Start() override;
    void Update() override;

    // Selectors: the category that the arrows step.
    void Bampers();
    void RoofLights();
    void SunCaps();
    void Mirrors();
    void SideBampers();
    void WheelCups();
    void Stairs();
    void Spoilers();
    void RightArrow();
    void LeftArrow();
    // Add-livery button; the argument is not used.
    void PickImage(int maxSize);
    void Apply();
    void Reset();

    static void Describe(ClassInfo<BusCustomize>& c);

private:
    void ReadStore();
    void PutOn();
    void Arrow(int by);
};

}  // namespace game
