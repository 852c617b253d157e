#include "garage/BusOneLivery.h"

#include "garage/LiveryPick.h"

namespace game {
namespace {
constexpr const char* kPathKey = "APaths";
constexpr const char* kSwitchKey = "ATypes";
// Where players download the picture to paint bus one's livery on.
constexpr const char* kTemplateLink = "https://intercity.example.org/liveries/bus-one-template.png";
}  // namespace

void BusOneLivery::Describe(ClassInfo<BusOneLivery>& c) {
    c.Op("PickImage", &BusOneLivery::PickImage)
        .Op("Apply", &BusOneLivery::Apply)
        .Op("Reset", &BusOneLivery::Reset)
        .Op("BusOneLiveryTemplate", &BusOneLivery::BusOneLiveryTemplate);
}

void BusOneLivery::Update() {
    APath = Prefs().GetString(kPathKey);
    AType = Prefs().GetInt(kSwitchKey);
}

void BusOneLivery::PickImage(int /*maxSize*/) {
    PickLiveryImage(APath, kPathKey);
}

void BusOneLivery::Apply() {
    AType = 1;
    Prefs().SetInt(kSwitchKey, 1);
}

void BusOneLivery::Reset() {
    AType = 2;
    Prefs().SetInt(kSwitchKey, 2);
}

void BusOneLivery::BusOneLiveryTemplate() {
    engine::Application::OpenURL(kTemplateLink);
}

}  // namespace game
