/*
 * Builds two buttons and ties their clicks to the ad services. A click subscribes to the loaded
 * event and then starts a request; the ad is shown from that event, not from the click. Both click
 * handlers share one DemoAdState through a shared_ptr, which keeps the ad and the subscriptions
 * alive after Build has returned.
 */
#include "app/DemoAds.h"

#include "engine/services/AdRequest.h"
#include "engine/services/InterstitialAd.h"
#include "engine/services/Reward.h"
#include "engine/services/RewardBasedVideoAd.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>

namespace app {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

constexpr const char* INTERSTITIAL_UNIT = "demo/interstitial";
constexpr const char* REWARDED_UNIT = "demo/rewarded";

// Returns the label, not the button. The label is a direct child of the button, so Build gets back
// to the button through the label's parent; putting another object between them would break that.
engine::Text* MakeButton(GameObject* canvas, const std::string& name, Vector2 position, const std::string& text) {
    GameObject* object = GameObject::CreateWith<RectTransform>(name, canvas->transform());
    auto* rect = static_cast<RectTransform*>(object->transform());
    // Equal anchors give a fixed 200 by 44 size, placed relative to the canvas's bottom centre.
    rect->SetAnchorMin({0.5f, 0.0f});
    rect->SetAnchorMax({0.5f, 0.0f});
    rect->SetSizeDelta({200.0f, 44.0f});
    rect->SetAnchoredPosition(position);
    object->AddComponent<engine::Image>()->SetColor(Color(0.55f, 0.30f, 0.85f));
    object->AddComponent<engine::Button>();
    GameObject* labelObject = GameObject::CreateWith<RectTransform>(name + " Label", object->transform());
    auto* labelRect = static_cast<RectTransform*>(labelObject->transform());
    // Anchors at opposite corners with a zero size delta make the label follow the button's size.
    labelRect->SetAnchorMin({0.0f, 0.0f});
    labelRect->SetAnchorMax({1.0f, 1.0f});
    labelRect->SetSizeDelta({0.0f, 0.0f});
    auto* label = labelObject->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(20);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetColor(Color::white());
    // Leaves the button's image as the target of a tap, not the text on top of it.
    label->SetRaycastTarget(false);
    return label;
}

// What the buttons keep between the request and the show.
struct DemoAdState {
    // Declared before the subscriptions, so it is destroyed after them: members go in reverse
    // order.
    std::unique_ptr<engine::InterstitialAd> interstitial;
    engine::Subscription interstitialLoaded;
    engine::Subscription videoLoaded;
    engine::Subscription videoRewarded;
};

} // namespace

void DemoAds::Build(GameObject* canvas) {
    auto state = std::make_shared<DemoAdState>();
    // The two buttons are 220 apart and 200 wide, which leaves a gap of 20.
    engine::Text* adLabel = MakeButton(canvas, "DemoInterstitial", {-110.0f, 170.0f}, "Show an ad");
    engine::Ref<engine::Text> videoLabel = MakeButton(canvas, "DemoRewarded", {110.0f, 170.0f}, "Show a video");

    adLabel->transform()->parent()->gameObject()->GetComponent<engine::Button>()->onClick.AddPersistentListener(
        [state] {
            // A second click replaces the ad of the first, which is told to go before its object
            // is deleted by the assignment below.
            if (state->interstitial)
                state->interstitial->Destroy();
            state->interstitial = std::make_unique<engine::InterstitialAd>(INTERSTITIAL_UNIT);
            engine::InterstitialAd* ad = state->interstitial.get();
            // Subscribed before LoadAd, so an ad that loads during that call still finds its
            // handler. The raw pointer is owned by `state`.
            state->interstitialLoaded = ad->OnAdLoaded.Subscribe([ad] { ad->Show(); });
            ad->LoadAd(engine::AdRequest::Builder().Build());
        });

    videoLabel->transform()->parent()->gameObject()->GetComponent<engine::Button>()->onClick.AddPersistentListener(
        [state, videoLabel] {
            engine::RewardBasedVideoAd& video = engine::RewardBasedVideoAd::Instance();
            state->videoLoaded = video.OnAdLoaded.Subscribe([&video] { video.Show(); });
            state->videoRewarded = video.OnAdRewarded.Subscribe([videoLabel](const engine::Reward& reward) {
                // The reward arrives some time after the click, so the label is tested before it
                // is written to.
                if (videoLabel)
                    videoLabel->SetText("Reward: " + reward.type);
            });
            video.LoadAd(engine::AdRequest::Builder().Build(), REWARDED_UNIT);
        });
}

} // namespace app
