/*
 * Gives each outside page its own operation without arguments, and each method passes its own name
 * on to OpenOutsidePage. That name is the key under which the address is looked up, so method,
 * operation and settings key go together.
 */
#include "services/WebAdress.h"

#include "services/OutsidePage.h"

namespace game {

void WebAdress::Describe(ClassInfo<WebAdress>& c) {
    // A further page needs a method, an entry here and an address in the service settings; without
    // the address the button logs an error and opens nothing.
    c.Op("Rate", &WebAdress::Rate)
        .Op("SocialPage", &WebAdress::SocialPage)
        .Op("VideoPage", &WebAdress::VideoPage)
        .Op("Bus1Livery", &WebAdress::Bus1Livery)
        .Op("Bus2Livery", &WebAdress::Bus2Livery)
        .Op("Bus3Livery", &WebAdress::Bus3Livery)
        .Op("Bus4Livery", &WebAdress::Bus4Livery)
        .Op("Mod1Livery", &WebAdress::Mod1Livery)
        .Op("Mod2Livery", &WebAdress::Mod2Livery)
        .Op("Mod3Livery", &WebAdress::Mod3Livery)
        .Op("Mod4Livery", &WebAdress::Mod4Livery)
        .Op("Bus5Livery", &WebAdress::Bus5Livery);
}

void WebAdress::Rate() {
    OpenOutsidePage("Rate");
}
void WebAdress::SocialPage() {
    OpenOutsidePage("SocialPage");
}
void WebAdress::VideoPage() {
    OpenOutsidePage("VideoPage");
}
void WebAdress::Bus1Livery() {
    OpenOutsidePage("Bus1Livery");
}
void WebAdress::Bus2Livery() {
    OpenOutsidePage("Bus2Livery");
}
void WebAdress::Bus3Livery() {
    OpenOutsidePage("Bus3Livery");
}
void WebAdress::Bus4Livery() {
    OpenOutsidePage("Bus4Livery");
}
// The key is the name as written: Mod1Livery asks for "Mod1Livery", separate from "Bus1Livery".
void WebAdress::Mod1Livery() {
    OpenOutsidePage("Mod1Livery");
}
void WebAdress::Mod2Livery() {
    OpenOutsidePage("Mod2Livery");
}
void WebAdress::Mod3Livery() {
    OpenOutsidePage("Mod3Livery");
}
void WebAdress::Mod4Livery() {
    OpenOutsidePage("Mod4Livery");
}
void WebAdress::Bus5Livery() {
    OpenOutsidePage("Bus5Livery");
}

}  // namespace game
