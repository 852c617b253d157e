/*
 * Offers menu operations that open a page under their own name, as WebAdress does, and one that
 * quits.
 */
#include "services/WebLinks.h"

#include "services/OutsidePage.h"

namespace game {

void WebLinks::Describe(ClassInfo<WebLinks>& c) {
    c.Op("BusLivey", &WebLinks::BusLivey)
        .Op("Fb", &WebLinks::Fb)
        .Op("YT", &WebLinks::YT)
        .Op("Exit", &WebLinks::Exit);
}

void WebLinks::BusLivey() {
    OpenOutsidePage("BusLivey");
}
void WebLinks::Fb() {
    OpenOutsidePage("Fb");
}
void WebLinks::YT() {
    OpenOutsidePage("YT");
}
// Needs no address and asks for no confirmation.
void WebLinks::Exit() {
    engine::Application::Quit();
}

}  // namespace game
