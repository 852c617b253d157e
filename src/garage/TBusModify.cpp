/*
 * Keeps the second bus's livery choice in preferences and paints it from there. PutOn reads the
 * path and the type back from the store each time, so Apply and Reset work by storing a new type
 * and then calling it. PickImage only records a path; the picture goes on at the next PutOn with
 * type 1.
 */
#include "garage/TBusModify.h"

#include "garage/CustomiserParts.h"
#include "garage/LiveryPick.h"

namespace game {
namespace {

constexpr int kApplied = 1, kReset = 2;

const RendererRef TBusModify::*const kLivery[] = {
    &TBusModify::Body,           &TBusModify::LightBoards, &TBusModify::Carpet,
    &TBusModify::OpneDoor,       &TBusModify::CloseDoor,   &TBusModify::DriverCloseDoor,
    &TBusModify::DriverOpenDoor, &TBusModify::DjOpen,      &TBusModify::DjClose,
    &TBusModify::Glasses,
};

}  // namespace

void TBusModify::Describe(ClassInfo<TBusModify>& c) {
    c.Field("BusTwoSkinPath", &TBusModify::BusTwoSkinPath)
        .Field("Body", &TBusModify::Body)
        .Field("LightBoards", &TBusModify::LightBoards)
        .Field("Carpet", &TBusModify::Carpet)
        .Field("Glasses", &TBusModify::Glasses)
        .Field("OpneDoor", &TBusModify::OpneDoor)
        .Field("CloseDoor", &TBusModify::CloseDoor)
        .Field("DriverCloseDoor", &TBusModify::DriverCloseDoor)
        .Field("DriverOpenDoor", &TBusModify::DriverOpenDoor)
        .Field("DjOpen", &TBusModify::DjOpen)
        .Field("DjClose", &TBusModify::DjClose);
    c.Op("PickImage", &TBusModify::PickImage)
        .Op("Apply", &TBusModify::Apply)
        .Op("Reset", &TBusModify::Reset);
}

void TBusModify::Start() {
    PutOn();
}

void TBusModify::PutOn() {
    BusTwoSkinPath = Prefs().GetString("BusTwoSkinPathS");
    BusTwoSkinType = Prefs().GetInt("BusTwoSkinTypeS");
    // After a Reset the type is 2, so no picture is loaded or painted.
    if (BusTwoSkinType != kApplied) return;
    Texture* livery = LoadLivery(BusTwoSkinPath);
    for (auto r : kLivery) PaintLivery(this->*r, livery);
    // The light boards are also in kLivery, so they are painted first and then given their glow
    // from the same texture.
    GlowLivery(LightBoards, livery);
}

void TBusModify::PickImage(int) {
    PickLiveryImage(*this, &TBusModify::BusTwoSkinPath, "BusTwoSkinPathS");
}

void TBusModify::Apply() {
    BusTwoSkinType = kApplied;
    // Must come before PutOn, which overwrites BusTwoSkinType with the stored value and would
    // otherwise act on the old one.
    Prefs().SetInt("BusTwoSkinTypeS", BusTwoSkinType);
    PutOn();
}

void TBusModify::Reset() {
    BusTwoSkinType = kReset;
    Prefs().SetInt("BusTwoSkinTypeS", BusTwoSkinType);
    PutOn();
}

}  // namespace game
