/*
 * Shows OpenPanel at Start unless the key "EE" holds 1; PanelBtn stores that 1 and hides the
 * panel, while Start itself never hides it.
 */
#include "frontend/OpenPanelSet.h"

namespace game {

void OpenPanelSet::Describe(ClassInfo<OpenPanelSet>& c) {
    c.Field("OpenPanel", &OpenPanelSet::OpenPanel).Field("FirstOpen", &OpenPanelSet::FirstOpen);
    c.Op("PanelBtn", &OpenPanelSet::PanelBtn);
}

void OpenPanelSet::Start() {
    FirstOpen = Prefs().GetInt("EE");
    if (FirstOpen != 1) OpenPanel->SetActive(true);
}

void OpenPanelSet::PanelBtn() {
    FirstOpen = 1;
    Prefs().SetInt("EE", 1);
    OpenPanel->SetActive(false);
}

}  // namespace game
