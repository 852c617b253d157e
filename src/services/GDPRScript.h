// The advert SDK's consent step when the scene starts: update the player's consent
// information and, while consent is required, show the consent form; a fresh form is loaded
// after every closing.
#pragma once

#include "game/Game.h"
#include "platform/services/Ads.h"

namespace game {

class GDPRScript : public Behaviour {
public:
    engine::Ads::ConsentFormPtr _consentForm;

    void Start() override;
    void OnConsentInfoUpdated(const engine::Ads::FormError* error);
    void LoadConsentForm();
    void OnLoadConsentForm(engine::Ads::ConsentFormPtr form, const engine::Ads::FormError* error);
    void OnShowForm(const engine::Ads::FormError* error);

    static void Describe(ClassInfo<GDPRScript>& c);
};

}  // namespace game
