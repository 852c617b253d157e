/*
 * Lists one material, three textures and an integer under their member names; no other behaviour
 * is defined here.
 */
#include "driving/SteerTxt.h"

namespace game {

void SteerTxt::Describe(ClassInfo<SteerTxt>& c) {
    c.Field("SteerWheeler", &SteerTxt::SteerWheeler)
        .Field("MainWheel", &SteerTxt::MainWheel)
        .Field("NewWheel", &SteerTxt::NewWheel)
        .Field("NewBusWheel", &SteerTxt::NewBusWheel)
        .Field("Car", &SteerTxt::Car);
}

}  // namespace game
