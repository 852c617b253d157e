// Scene references to bus one's renderers and part objects in a driving scene, matching the
// bus one catalogue. It only holds them: the catalogue's choices reach a driving scene where
// the scene holds the catalogue itself.
#pragma once

#include "game/Game.h"

namespace game {

// The names are close to the catalogue's but not the same: its FRfour is FRfore here and its
// LeftLadderTwo is LeftLaddertwo, so a name can't be copied from one class to the other unchecked.
class BusOneModify : public Behaviour {
public:
    // These are renderers, not objects. Some differ from an object below by a letter or two:
    // SpoilerOne is a renderer and SpoilOne an object, as are BodyKitOne and BodyKitsOne.
    RendererRef BusBody, DriverDoorOpen, DriverDoorOpenBeeding, DriverDoorClose,
        DriverDoorCloseBeeding, DriverGlassOpen, DriverGlassClose, BafarOne, BafarTwo, BafarThree,
        BafarFour, BafarFive, BafarSix, BafarSeven, BafarEight, BafarNine, BodyKitOne, DashboardOne,
        DashboardTwo, DjDoorOpen, DjDoorOpenGlass, DjDoorClose, DjDoorCloseGlass, DoorOpen,
        DoorClose, Glasses, SkinCarpet, SpoilerOne, SpoilerTwo, SpoilerThree, SpoilerFour,
        SpoilerFive, SpoilerSix, SpoilerSeven;
    // Where the catalogue's first choice is the bare bus, there is one object fewer than choices.
    // The spoiler has eight choices but seven objects here, so choice 2 corresponds to SpoilOne.
    // The wheels have eight objects for each of four corners.
    ObjectRef BamperOne, BamperTwo, BamperThree, BamperFour, BamperFive, BamperSix, BamperSeven,
        BamperEight, BamperNine, BodyKitsOne, BodyKitsTwo, BodyKitsThree, BodyKitsFour,
        BodyKitsFive, CabinToolOne, CabinToolTwo, CabinToolThree, ConducterOne, ConducterTwo,
        CurtainOne, CurtainTwo, CurtainThree, CurtainFour, CurtainFive, DashbordOne, DashbordTwo,
        SteeringWheelOne, SteeringWheelTwo, SteeringWheelThree, DriverLadderOne, DriverLadderThree,
        GlassGardOne, GlassGardTwo, GlassGardThree, GlassGardFour, GlassGardFive, LadderOne,
        LadderTwo, LadderThree, LadderFour, LadderFive, InLadderOne, InLadderTwo, InLadderThree,
        InLadderFour, InLadderFive, LeftLadderOne, LeftLaddertwo, MirrorOne, MirrorTwo, MirrorThree,
        MirrorFour, MirrorFive, PeradOne, PeradTwo, ShellOne, ShellTwo, SpoilOne, SpoilTwo,
        SpoilThree, SpoilFour, SpoilFive, SpoilSix, SpoilSeven, SuncapOne, SunCapTwo, SunCapThree,
        SunCapFour, Carpet, Flag, HudRackOne, HudRackTwo, HudRackLights, FLone, FLtwo, FLthree,
        FLfore, FLfive, FLsix, FLseven, FLeight, FRone, FRtwo, FRthree, FRfore, FRfive, FRsix,
        FRseven, FReight, BLone, BLtwo, BLthree, BLfore, BLfive, BLsix, BLseven, BLeight, BRone,
        BRtwo, BRthree, BRfore, BRfive, BRsix, BRseven, BReight;

    static void Describe(ClassInfo<BusOneModify>& c);
};

}  // namespace game
