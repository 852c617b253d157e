/*
 * Keeps the stored picture path and livery switch for bus one. The buttons write the store, and
 * Update copies both values back every frame, so a value set only in memory lasts until the next
 * Update.
 */
#include "garage/BusOneLivery.h"

#include "garage/LiveryPick.h"

namespace game {
namespace {
constexpr const char* kPathKey = "APaths";
constexpr const char* kSwitchKey = "ATypes";
}  // namespace

void BusOneLivery::Describe(ClassInfo<BusOneLivery>& c) {
    c.Field("TemplateLink", &BusOneLivery::TemplateLink);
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

// The switch holds 1 for applied and 2 for reset; Reset leaves the picked path stored.
void BusOneLivery::Apply() {
    AType = 1;
    Prefs().SetInt(kSwitchKey, 1);
}

void BusOneLivery::Reset() {
    AType = 2;
    Prefs().SetInt(kSwitchKey, 2);
}

// A link that fails the prefix test is logged and not opened.
void BusOneLivery::BusOneLiveryTemplate() {
    // Only a secure web page is handed to the browser.
    if (TemplateLink.rfind("https://", 0) != 0) {
        engine::Log::Error("Livery template: no https address set for bus one (\"" + TemplateLink +
                           "\")");
        return;
    }
    engine::Application::OpenURL(TemplateLink);
}

}  // namespace game
