/*
 * Puts the stored livery on the van's body and both door renderers, and switches the party door
 * together with its music. Start, Apply and Reset share PutOn, which rereads the path and the type
 * from the store, so Apply and Reset write the type before they call it.
 */
#include "garage/VanModify.h"

#include "garage/CustomiserParts.h"
#include "garage/LiveryPick.h"

namespace game {
namespace {

constexpr int kApplied = 1, kReset = 2;

}  // namespace

void VanModify::Describe(ClassInfo<VanModify>& c) {
    c.Field("VanSkinPath", &VanModify::VanSkinPath)
        .Field("Body", &VanModify::Body)
        .Field("DJOpen", &VanModify::DJOpen)
        .Field("DJClose", &VanModify::DJClose)
        .Field("OpenDoor", &VanModify::OpenDoor)
        .Field("CloseDoor", &VanModify::CloseDoor)
        .Field("Music", &VanModify::Music);
    c.Op("PickImage", &VanModify::PickImage)
        .Op("Apply", &VanModify::Apply)
        .Op("Reset", &VanModify::Reset)
        .Op("DjBtn", &VanModify::DjBtn);
}

void VanModify::Start() {
    PutOn();
}

void VanModify::PutOn() {
    VanSkinPath = Prefs().GetString("VanSkinPathS");
    VanSkinType = Prefs().GetInt("VanSkinTypeS");
    if (VanSkinType != kApplied) return;
    Texture* livery = LoadLivery(VanSkinPath);
    // Both door renderers are painted, whichever door object is shown at the moment.
    for (const RendererRef* r : {&Body, &DJOpen, &DJClose}) PaintLivery(*r, livery);
}

void VanModify::PickImage(int) {
    PickLiveryImage(*this, &VanModify::VanSkinPath, "VanSkinPathS");
}

void VanModify::Apply() {
    VanSkinType = kApplied;
    Prefs().SetInt("VanSkinTypeS", VanSkinType);
    PutOn();
}

void VanModify::Reset() {
    VanSkinType = kReset;
    Prefs().SetInt("VanSkinTypeS", VanSkinType);
    PutOn();
}

// The door state is the scene's own: it is not stored.
void VanModify::DjBtn() {
    // Read before either object is switched, since both calls and the music follow from the old
    // state: with OpenDoor shown, it is hidden, CloseDoor appears and the music stops.
    bool open = OpenDoor->activeSelf();
    OpenDoor->SetActive(!open);
    CloseDoor->SetActive(open);
    if (open)
        Music->Stop();
    else
        Music->Play();
}

}  // namespace game
