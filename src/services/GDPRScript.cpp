/*
 * Runs the consent step as a chain of callbacks: Start requests an update, a successful update
 * loads a form if one is available, and the loaded form is shown while consent is required.
 * Closing the form without an error loads the next one. An error at any stage is logged and ends
 * the chain.
 */
#include "services/GDPRScript.h"

#include "platform/services/ServiceSettings.h"

namespace game {

namespace Ads = engine::Ads;

namespace {
constexpr int kDebugGeographyEea = 1;
}

void GDPRScript::Describe(ClassInfo<GDPRScript>& c) {
    c.Op("LoadConsentForm", &GDPRScript::LoadConsentForm);
}

void GDPRScript::Start() {
    Ads::ConsentDebugSettings debug;
    debug.debugGeography = kDebugGeographyEea;
    debug.testDeviceHashedIds = {engine::ServiceSettings::Get().testDeviceHashedId};
    Ads::ConsentRequestParameters request;
    request.tagForUnderAgeOfConsent = false;
    request.consentDebugSettings = debug;
    Ads::ConsentInformation::Update(request,
                                    [this](const Ads::FormError* e) { OnConsentInfoUpdated(e); });
}

void GDPRScript::OnConsentInfoUpdated(const Ads::FormError* error) {
    if (error) {
        engine::Log::Error(error->GetMessage());
        return;
    }
    if (Ads::ConsentInformation::IsConsentFormAvailable()) LoadConsentForm();
}

void GDPRScript::LoadConsentForm() {
    Ads::LoadConsentForm([this](Ads::ConsentFormPtr form, const Ads::FormError* error) {
        OnLoadConsentForm(std::move(form), error);
    });
}

// A missing form counts as a failure even without an error object; the logged text is then empty.
void GDPRScript::OnLoadConsentForm(Ads::ConsentFormPtr form, const Ads::FormError* error) {
    if (error || !form) {
        engine::Log::Error(error ? error->GetMessage() : std::string());
        return;
    }
    // The form is kept in the member before the status check, so it stays owned while shown, and
    // also when no consent is required.
    _consentForm = std::move(form);
    if (Ads::ConsentInformation::GetConsentStatus() == Ads::ConsentStatus::Required)
        _consentForm->Show([this](const Ads::FormError* e) { OnShowForm(e); });
}

void GDPRScript::OnShowForm(const Ads::FormError* error) {
    if (error) {
        engine::Log::Error(error->GetMessage());
        return;
    }
    // If the status is still Required, the fresh form is shown again; otherwise it is loaded and
    // kept unshown.
    LoadConsentForm();
}

}  // namespace game
