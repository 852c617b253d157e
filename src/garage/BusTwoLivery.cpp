#include "garage/BusTwoLivery.h"

#include "garage/LiveryPick.h"

namespace game {
namespace {
constexpr const char* kPathKey = "BPaths";
constexpr const char* kSwitchKey = "BTypes";
// Where players download the picture to paint bus two's livery on.
constexpr const char* kTemplateLink = "https://intercity.example.org/liveries/bus-two-template.png";
}  // namespace

void BusTwoLivery::Describe(ClassInfo<BusTwoLivery>& c) {
    c.Op("PickImage", &BusTwoLivery::PickImage)
        .Op("Apply", &BusTwoLivery::Apply)
        .Op("Reset", &BusTwoLivery::Reset)
        .Op("BusOneLiveryTemplate", &BusTwoLivery::BusOneLiveryTemplate);
}

void BusTwoLivery::Update() {
    BPath = Prefs().GetString(kPathKey);
    BType = Prefs().GetInt(kSwitchKey);
}

void BusTwoLivery::PickImage(int /*maxSize*/) {
    PickLiveryImage(BPath, kPathKey);
}

void BusTwoLivery::Apply() {
    BType = 1;
    Prefs().SetInt(kSwitchKey, 1);
}

void BusTwoLivery::Reset() {
    BType = 2;
    Prefs().SetInt(kSwitchKey, 2);
}

void BusTwoLivery::BusOneLiveryTemplate() {
    engine::Application::OpenURL(kTemplateLink);
}

}  // namespace game
