#include "lights/DJandLED.h"

namespace game {

void DJandLED::Describe(ClassInfo<DJandLED>& c) {
    c.Field("DoorType", &DJandLED::DoorType);
    c.Field("DJOpen", &DJandLED::DJOpen);
    c.Field("DJClose", &DJandLED::DJClose);
    c.Field("DJMusic", &DJandLED::DJMusic);
    c.Field("OpenDoor", &DJandLED::OpenDoor);
    c.Field("CloseDoor", &DJandLED::CloseDoor);
    c.Op("DJBtn", &DJandLED::DJBtn);
}

void DJandLED::Start() {
    ShowDoors();
}

void DJandLED::Update() {
    ShowDoors();
}

void DJandLED::ShowDoors() {
    DoorType = PedalScriptState::Doors;
    bool open = DoorType == 2;
    OpenDoor->SetActive(open);
    CloseDoor->SetActive(!open);
}

// The switched-on set showing is the DJ state; nothing else records it, so a scene that
// starts with the set on is switched off by the first press.
void DJandLED::DJBtn() {
    if (DJOpen->activeSelf()) {
        DJOpen->SetActive(false);
        DJClose->SetActive(true);
        DJMusic->Stop();
    } else {
        DJOpen->SetActive(true);
        DJClose->SetActive(false);
        DJMusic->Play();
    }
}

}  // namespace game
