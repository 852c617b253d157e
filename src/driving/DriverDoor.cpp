/*
 * Swaps two door models on each press, taking the open model's active state as the only record of
 * the door's position.
 */
#include "driving/DriverDoor.h"

namespace game {

void DriverDoor::Describe(ClassInfo<DriverDoor>& c) {
    c.Field("OpenDriverDoor", &DriverDoor::OpenDriverDoor)
        .Field("CloseDriverDoor", &DriverDoor::CloseDriverDoor);
    c.Op("Btn", &DriverDoor::Btn);
}

void DriverDoor::Btn() {
    bool open = OpenDriverDoor->activeSelf();
    OpenDriverDoor->SetActive(!open);
    CloseDriverDoor->SetActive(open);
}

}  // namespace game
