// The three-wheeler's customiser: five parts that are removed or fitted again, its tires
// stepped on all three wheels together, and a custom livery. Choices are stored when made and
// put on the three-wheeler at each scene start.
#pragma once

#include <string>

#include "game/Game.h"

namespace game {

class TukParts : public Behaviour {
public:
    static inline Shared<int> ArrowType{"TukParts.ArrowType"};
    // The removable parts: 1 fitted, 2 removed.
    static inline Shared<int> Wbamper{"TukParts.Wbamper"};
    static inline Shared<int> Wsidebamper{"TukParts.Wsidebamper"};
    static inline Shared<int> Wspoiler{"TukParts.Wspoiler"};
    static inline Shared<int> Wstair{"TukParts.Wstair"};
    static inline Shared<int> WroofParts{"TukParts.WroofParts"};
    static inline Shared<int> Wweel{"TukParts.Wweel"};  // the tire, 1..4
    static inline Shared<int> Skin{"TukParts.Skin"};    // 1 livery applied, 2 reset

    std::string LinkPath;  // the livery picture's path
    ObjectRef Bamper, SideBamper, Spoler, Stair, RoofParts;
    // The four tires of each of the three wheels.
    ObjectRef OneTireOne, OneTireTwo, OneTireThree, OneTireFore, TwoTireOne, TwoTireTwo,
        TwoTireThree, TwoTireFore, ThreeTireOne, ThreeTireTwo, ThreeTireThree, ThreeTireFore;
    // The renderers that take the livery picture.
    RendererRef Body, Glass, Carpet, SpoilerR, MudGuard;

    void Start() override;
    void Update() override;

    void Bampers();
    void SideBampers();
    void Spoilers();
    void Stairs();
    void RoofPart();
    void Wheels();
    void RightArrow();
    void LeftArrow();
    void PickImage(int maxSize);  // the argument is not used
    void Apply();
    void Reset();

    static void Describe(ClassInfo<TukParts>& c);

private:
    void ReadStore();
    void PutOn();
    void Arrow(int by);
};

}  // namespace game
