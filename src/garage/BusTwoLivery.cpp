/*
 * Turns a picked gallery picture into stored livery settings. The buttons write to the
 * preferences, and Update carries those values into the state shared through BusLiveryState.
 */
#include "garage/BusTwoLivery.h"

#include "garage/LiveryPick.h"

namespace game {
namespace {
constexpr const char* kPathKey = "BPaths";
constexpr const char* kSwitchKey = "BTypes";
}  // namespace

void BusTwoLivery::Describe(ClassInfo<BusTwoLivery>& c) {
    c.Field("TemplateLink", &BusTwoLivery::TemplateLink);
    c.Op("PickImage", &BusTwoLivery::PickImage)
        .Op("Apply", &BusTwoLivery::Apply)
        .Op("Reset", &BusTwoLivery::Reset)
        .Op("BusOneLiveryTemplate", &BusTwoLivery::BusOneLiveryTemplate);
}

void BusTwoLivery::Update() {
    // The stored values win: anything written to BPath or BType alone is replaced here, so a
    // lasting change has to go through Prefs as well.
    BPath = Prefs().GetString(kPathKey);
    BType = Prefs().GetInt(kSwitchKey);
}

void BusTwoLivery::PickImage(int /*maxSize*/) {
    PickLiveryImage(BPath, kPathKey);
}

void BusTwoLivery::Apply() {
    // Set beside the stored value so that readers of the shared switch need not wait for the next
    // Update.
    BType = 1;
    Prefs().SetInt(kSwitchKey, 1);
}

void BusTwoLivery::Reset() {
    BType = 2;
    Prefs().SetInt(kSwitchKey, 2);
}

void BusTwoLivery::BusOneLiveryTemplate() {
    // Only a secure web page is handed to the browser.
    if (TemplateLink.rfind("https://", 0) != 0) {
        engine::Log::Error("Livery template: no https address set for bus two (\"" + TemplateLink +
                           "\")");
        return;
    }
    engine::Application::OpenURL(TemplateLink);
}

}  // namespace game
