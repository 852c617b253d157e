// The menu's buttons to outside pages: the store page, the social page, a video and the nine
// livery download pages.
#pragma once

#include "game/Game.h"

namespace game {

class WebAdress : public Behaviour {
public:
    void Rate();
    void SocialPage();
    void VideoPage();
    void Bus1Livery();
    void Bus2Livery();
    void Bus3Livery();
    void Bus4Livery();
    void Mod1Livery();
    void Mod2Livery();
    void Mod3Livery();
    void Mod4Livery();
    void Bus5Livery();

    static void Describe(ClassInfo<WebAdress>& c);
};

}  // namespace game
