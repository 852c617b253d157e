/*
 * Shows one advert or consent card at a time and reports how it ended through a callback. Open
 * stores the card and starts its countdown, Draw runs that down and builds the window each frame,
 * and the two body methods only raise a close flag. Draw acts on the flag after the window has
 * ended, through Finish. The callback is moved out before it is called, so it runs at most once,
 * and a rewarded card has usually spent it before it closes.
 */
#include "platform/desktop/AdvertCards.h"

#include <imgui.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace engine::desktop {
namespace {

const ImVec4 kBackdrop(0.04f, 0.05f, 0.08f, 1);
const ImVec4 kAccent(0.95f, 0.55f, 0.12f, 1);
const ImVec4 kPanel(0.08f, 0.11f, 0.18f, 1);

// The scale is set before measuring because CalcTextSize uses the window's current font scale.
// Text wider than the window starts at the left edge instead of at a negative position.
void Centred(const char* text, float scale = 1) {
    ImGui::SetWindowFontScale(scale);
    float w = ImGui::CalcTextSize(text).x;
    ImGui::SetCursorPosX(std::max(0.0f, (ImGui::GetWindowWidth() - w) * 0.5f));
    ImGui::TextUnformatted(text);
    ImGui::SetWindowFontScale(1);
}

bool CentredButton(const char* label, ImVec2 size) {
    ImGui::SetCursorPosX(std::max(0.0f, (ImGui::GetWindowWidth() - size.x) * 0.5f));
    return ImGui::Button(label, size);
}

// %.15g leaves out trailing zeros, so 10.0 reads "10" and 0.5 reads "0.5".
std::string Amount(double a) {
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", a);
    return text;
}

}  // namespace

void AdvertCards::Open(const Ads::Card& card, std::function<void(bool)> closed) {
    // This comes before the new values are stored, so the old card's callback is the one that
    // hears false.
    if (open_) Finish(false);  // one card at a time: a newer one replaces the one showing
    card_ = card;
    closed_ = std::move(closed);
    left_ = card.seconds;
    open_ = true;
}

void AdvertCards::Close() {
    if (open_) Finish(false);
}

// The state is cleared before the callback runs, so a callback may open the next card without
// having it wiped on return. closed_ is reset by hand because a moved-from std::function has no
// specified content.
void AdvertCards::Finish(bool finished) {
    open_ = false;
    auto closed = std::move(closed_);
    closed_ = nullptr;
    if (closed) closed(finished);
}

void AdvertCards::Draw(float width, float height, float seconds) {
    if (!open_) return;
    left_ = std::max(0.0f, left_ - seconds);
    // The reward is paid once the countdown has run out, while the card still shows.
    if (card_.type == Ads::Card::Type::Rewarded && left_ <= 0 && closed_) {
        // The card stays open with no callback left, so the later Finish only closes it and cannot
        // pay twice.
        auto paid = std::move(closed_);
        closed_ = nullptr;
        paid(true);
    }
    ImGuiIO& io = ImGui::GetIO();
    // The size comes in framebuffer pixels while ImGui lays out in its own units: 2560 pixels at a
    // scale of 2 give a width of 1280. A scale that is not set counts as 1.
    float ppp = io.DisplayFramebufferScale.x > 0 ? io.DisplayFramebufferScale.x : 1;
    const bool consent = card_.type == Ads::Card::Type::Consent;
    ImVec2 screen(width / ppp, height / ppp);
    ImVec2 size = consent
                      ? ImVec2(std::min(screen.x * 0.9f, 620.0f), std::min(screen.y * 0.9f, 360.0f))
                      : screen;
    ImGui::SetNextWindowPos(ImVec2(screen.x * 0.5f, screen.y * 0.5f), ImGuiCond_Always,
                            ImVec2(0.5f, 0.5f));
    ImGui::SetNextWindowSize(size, ImGuiCond_Always);
    // Focus is taken again every frame, so the card stays in front of the other windows and
    // receives the keys.
    ImGui::SetNextWindowFocus();
    ImGui::PushStyleColor(ImGuiCol_WindowBg, consent ? kPanel : kBackdrop);
    ImGui::Begin(
        "###advert", nullptr,
        ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings);
    bool close = false;
    if (consent)
        DrawConsent(close);
    else
        DrawAdvert(card_.type == Ads::Card::Type::Rewarded, close);
    ImGui::End();
    ImGui::PopStyleColor();
    // An advert counts as finished only with its countdown at 0, so a rewarded card skipped early
    // reports false. This is the last step because the callback may already have opened another
    // card.
    if (close) Finish(consent || left_ <= 0);
}

// Sets close to true when the player leaves and otherwise leaves it alone. A plain advert cannot
// be left before the countdown ends; a rewarded one can.
void AdvertCards::DrawAdvert(bool rewarded, bool& close) {
    const bool done = left_ <= 0;
    // Rounding up shows 5 for 4.2 s left and keeps the number at 1 or more until the time is
    // really up.
    const int count = static_cast<int>(std::ceil(left_));
    // The corner: the countdown, then the close button.
    ImGui::SetCursorPos(ImVec2(ImGui::GetWindowWidth() - 190, 16));
    if (done) {
        if (ImGui::Button("Close  X", ImVec2(170, 40))) close = true;
    } else if (rewarded) {
        // Leaving early is allowed, without the reward.
        std::string label = "Skip (" + std::to_string(count) + ")";
        if (ImGui::Button(label.c_str(), ImVec2(170, 40))) close = true;
    } else {
        std::string label = "Close in " + std::to_string(count);
        // The disabled button only displays the countdown, so its result is ignored.
        ImGui::BeginDisabled();
        ImGui::Button(label.c_str(), ImVec2(170, 40));
        ImGui::EndDisabled();
    }
    // Escape closes as the button does; Enter too once the advert has run.
    if (ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Escape), false) && (done || rewarded))
        close = true;
    // The false argument turns key repeat off, so a key held down counts as one press.
    if (ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Enter), false) && done) close = true;

    ImGui::SetCursorPosY(ImGui::GetWindowHeight() * 0.22f);
    Centred(rewarded ? "Rewarded video" : "Advertisement", 1.4f);
    ImGui::Spacing();
    ImGui::PushStyleColor(ImGuiCol_Text, kAccent);
    Centred("INTERCITY", 4.0f);
    ImGui::PopStyleColor();
    Centred("Drive the island's buses between fourteen towns", 1.5f);
    ImGui::Spacing();
    Centred(("Ad unit " + card_.unitId).c_str());
    ImGui::Dummy(ImVec2(0, 30));
    // The progress bar of the advert playing.
    float share = card_.seconds > 0 ? 1 - left_ / card_.seconds : 1;
    float barW = ImGui::GetWindowWidth() * 0.5f;
    ImGui::SetCursorPosX((ImGui::GetWindowWidth() - barW) * 0.5f);
    ImGui::PushStyleColor(ImGuiCol_PlotHistogram, kAccent);
    // The share grows from 0 to 1: a 30 s advert with 7.5 s left gives 1 - 7.5 / 30 = 0.75. A card
    // without a countdown shows a full bar.
    ImGui::ProgressBar(share, ImVec2(barW, 14), "");
    ImGui::PopStyleColor();
    ImGui::Spacing();
    if (rewarded) {
        std::string line =
            done ? "Reward earned: " + Amount(card_.reward.amount) + " " + card_.reward.type
                 : "Watch to the end for " + Amount(card_.reward.amount) + " " + card_.reward.type +
                       " (" + std::to_string(count) + " s)";
        Centred(line.c_str(), 1.3f);
    } else if (!done) {
        Centred(("The advert can be closed in " + std::to_string(count) + " s").c_str(), 1.1f);
    }
}

void AdvertCards::DrawConsent(bool& close) {
    ImGui::Dummy(ImVec2(0, 10));
    ImGui::PushStyleColor(ImGuiCol_Text, kAccent);
    Centred("Your privacy", 1.6f);
    ImGui::PopStyleColor();
    ImGui::Spacing();
    // The wrap position is measured from the window's left edge, which leaves a margin of 24 on
    // the right. It must be popped before the buttons are laid out.
    ImGui::PushTextWrapPos(ImGui::GetWindowWidth() - 24);
    ImGui::TextUnformatted(
        "Intercity shows adverts to stay free. With your consent, the advert partners may use "
        "data such as your device's advertising identifier to choose adverts for you. Without "
        "it, you still see adverts, chosen without that data.");
    ImGui::PopTextWrapPos();
    ImGui::Dummy(ImVec2(0, 20));
    // Enter answers with consent, Escape without; both close the form.
    if (CentredButton("Consent", ImVec2(260, 48))) close = true;
    if (ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Enter), false) ||
        ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Escape), false))
        close = true;
    ImGui::Spacing();
    if (CentredButton("Do not consent", ImVec2(260, 40))) close = true;
}

}  // namespace engine::desktop
