/*
 * Runs the interface of one run, from the intro card to the end panel. ActivateGameCanvas fills
 * the texts and pictures from the tables at cityInfoIndex and opens the touch gate; HideCityPanel
 * then fades the card away and starts the progress bar. Touch events reach the car only while
 * permitTouching is set. The passenger panel is driven by tweens, whose callbacks hold a Ref and
 * test it because they run after the method that made them has returned.
 */
#include "games/taxi/shell/GameCanvasControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Saturating.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/TextCase.h"
#include "engine/core/Transform.h"
#include "engine/lib/RichText.h"
#include "engine/lib/Tween.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "games/taxi/driving/TargetWalker.h"
#include "games/taxi/shell/AudioManager.h"
#include "games/taxi/shell/DeviceSupport.h"
#include "games/taxi/shell/GameOverPanelControl.h"
#include "games/taxi/shell/HomePanelControl.h"
#include "games/taxi/shell/ProgresBarControl.h"
#include "games/taxi/shell/SettingsPanelControl.h"
#include "games/taxi/shell/TimerManager.h"

namespace taxi {

using engine::PlayerPrefs;
using engine::Tween;

engine::Ref<GameCanvasControl> GameCanvasControl::Instance;

namespace {

const std::string CALL_FOR_RIDE = "CallForRideAnimation";

bool LongDevice() {
    return DeviceSupport::Instance && DeviceSupport::Instance->longDevice;
}

// Gives null for an index outside the list, so callers can skip a missing entry. The pointer
// refers into the vector and holds only until that vector is resized or replaced.
template <class T> const T* At(const std::vector<T>& items, int index) {
    return index >= 0 && index < static_cast<int>(items.size()) ? &items[static_cast<std::size_t>(index)] : nullptr;
}

} // namespace

GameCanvasControl::GameCanvasControl()
    : InspirationTexts{"Thanks", "Excellent", "Nice Driving", "5 Star", "Professoinal", "Worth it"},
      inspireEmoji{0, 2, 3, 4, 7, 12, 14}, PickUpManSprite(5), pickUpStrings(5), cityNameSprites(10), cityNameColor(10),
      cityName(10), lastLocation(10), cityNameBGColor(10) {}

void GameCanvasControl::Awake() {
    engine::ClaimInstance(Instance, this, engine::InstancePolicy::NewestWins);
}

void GameCanvasControl::OnEnable() {
    // These moves are relative to the current position, so the flag lets them happen once; without
    // it every enabling would push the top panel down another 50.
    if (LongDevice() && !longDeviceSet) {
        longDeviceSet = true;
        if (engine::RectTransform* top = TopPanel.get()) {
            top->SetAnchoredPosition(top->anchoredPosition() - engine::Vector2(0, 50));
            if (top->childCount() > 0) {
                auto* child = static_cast<engine::RectTransform*>(top->GetChild(0));
                child->SetLocalScale(engine::Vector3(0.8f, 0.8f, 0.8f));
                child->SetAnchoredPosition(child->anchoredPosition() + engine::Vector2(5, 0));
            }
        }
    }
    if (HomePanelControl::Instance)
        HomePanelControl::Instance->EnableHomePanel();
}

void GameCanvasControl::OnApplicationPause(bool paused) {
    if (paused) {
        // The permission is saved before it is cleared. The car's flag is cleared directly because
        // NotTouching does nothing while touches are off, and a finger lifted during the pause
        // would leave the car held.
        permitBeforePause = permitTouching;
        permitTouching = false;
        if (Car)
            Car->TouchDetected = false;
    } else {
        // Back as it was: a second chance still fading in keeps touches off.
        permitTouching = permitBeforePause;
    }
}

std::string GameCanvasControl::CompletionTextFor(int level) {
    // Wide: a stored level at the end of the int range has a next one too.
    long long next;
    if (level >= 1 && level <= 5)
        next = 6;
    else if (level >= 6 && level <= 12)
        next = 13;
    else if (level >= 13 && level <= 20)
        next = 21;
    else
        next = static_cast<long long>(level) + 10 - (static_cast<long long>(level) - 1) % 10;
    // Above level 20 this is the first level of the next block of ten: 21, 25 and 30 all give 31,
    // as 25 + 10 - 4 does.
    return "NEXT ON LEVEL " + std::to_string(next);
}

void GameCanvasControl::setCompletionText() {
    if (engine::Text* text = CompletionText.get())
        text->SetText(CompletionTextFor(PlayerPrefs::GetInt("CurrentLevel")));
}

void GameCanvasControl::ReshuffleInspireText(std::vector<std::string>& texts) {
    ShuffleInPlace(texts);
}

void GameCanvasControl::ReshuffleInspireEmoji(std::vector<int>& numbers) {
    ShuffleInPlace(numbers);
}

void GameCanvasControl::ReshuffleSprites(std::vector<std::shared_ptr<engine::Sprite>>& sprites) {
    ShuffleInPlace(sprites);
}

void GameCanvasControl::ActivateGameCanvas() {
    // 1. The panel and the bar get this run.
    if (GameOverPanelControl* panel = GOPC.get()) {
        panel->ResetPanel();
        panel->GCC = this;
        panel->Car = Car;
    }
    if (PBC)
        PBC->Car = Car;

    // 2.
    ReshuffleInspireEmoji(inspireEmoji);
    // The calls are shuffled while the portraits keep their order, so passenger k keeps the same
    // face but may say something else in the next run.
    ShuffleInPlace(pickUpStrings);

    // 3. The name banner.
    const int c = cityInfoIndex;
    City = static_cast<CityName>(c);
    // An index outside the table gives an empty name here; the colours looked up by the same index
    // are then left as they are.
    const std::string* name = At(cityName, c);
    const std::string shown = name ? *name : std::string();
    if (engine::Image* banner = cityNameBG.get())
        if (const engine::Color* colour = At(cityNameBGColor, c))
            banner->SetColor(*colour);
    if (engine::Text* text = CityNameTextUI.get()) {
        // Names of nine or more bytes get the smaller size; a shorter one leaves the font size
        // untouched.
        if (shown.size() >= 9)
            text->SetFontSize(50);
        text->SetText(shown);
    }

    // 4. The overlay fades out; touches reach the car.
    if (engine::Image* overlay = OverlayImage.get()) {
        overlay->gameObject()->SetActive(true);
        // The object may be destroyed before the fade ends, so the callback holds a Ref and checks
        // it rather than using the raw pointer.
        engine::Ref<engine::GameObject> object = overlay->gameObject();
        Tween::Fade(overlay, 0.0f, 0.25f).OnComplete([object] {
            if (object)
                object->SetActive(false);
        });
    }
    // Set at once, without waiting for the quarter-second fade.
    permitTouching = true;

    // 5. The intro card.
    const int level = PlayerPrefs::GetInt("CurrentLevel");
    if (engine::Text* text = currentLevelText.get())
        text->SetText(std::to_string(level));
    // The saturating add keeps a level at the top of the int range where it is, since a plain + 1
    // would overflow.
    if (engine::Text* text = nexLevelText.get())
        text->SetText(std::to_string(engine::SaturatingAdd(level, 1)));
    if (engine::Image* card = CityNameImage.get())
        if (!cityNameSprites.empty())
            card->SetSprite(cityNameSprites[0]);
    const engine::Color* colour = At(cityNameColor, c);
    if (engine::Text* text = CityNameText.get()) {
        text->SetText(engine::TextCase::ToUpper(shown));
        if (shown.size() >= 9)
            text->SetFontSize(75);
        if (colour)
            text->SetColor(*colour);
    }
    if (engine::Text* text = CurrentLevelText.get()) {
        text->SetText("LEVEL " + std::to_string(level));
        if (colour)
            text->SetColor(*colour);
    }
    setCompletionText();

    // 6.
    if (LongDevice()) {
        // Scale and height are set to fixed values here, not moved by an amount, so activating the
        // canvas again changes nothing further.
        if (CityNameImage)
            CityNameImage->transform()->SetLocalScale(engine::Vector3(0.8f, 0.8f, 0.8f));
        if (PickUpPanel) {
            auto* rect = static_cast<engine::RectTransform*>(PickUpPanel->transform());
            rect->SetAnchoredPosition(engine::Vector2(rect->anchoredPosition().x, 692.0f));
        }
    }
}

void GameCanvasControl::HideCityPanel() {
    if (TimerManager::Instance)
        TimerManager::Instance->recordTime();
    if (HomePanelControl::Instance)
        HomePanelControl::Instance->DiableHomePanel();

    // The hint fades in while the card waits out its delay.
    if (engine::Image* hint = StartText.get())
        Tween::Fade(hint, 1.0f, 0.25f);
    if (SPC)
        SPC->DisableSettingButton();

    if (engine::Image* card = CityNameImage.get()) {
        engine::Ref<engine::GameObject> object = card->gameObject();
        // The delay and the fade take a quarter second each, so the card's object goes off after
        // half a second.
        Tween::Fade(card, 0.0f, 0.25f).SetDelay(0.25f).OnComplete([object] {
            if (object)
                object->SetActive(false);
        });
    }
    for (engine::Text* text : {CityNameText.get(), CurrentLevelText.get(), CompletionText.get()})
        if (text)
            Tween::Fade(text, 0.0f, 0.25f).SetDelay(0.25f);

    if (ProgresBarControl* bar = PBC.get()) {
        // The bar's activity starts once its image has faded in. Without an image there is no fade
        // to wait for, so it starts immediately.
        engine::Ref<ProgresBarControl> ref = bar;
        if (auto* image = bar->gameObject()->GetComponent<engine::Image>())
            Tween::Fade(image, 1.0f, 0.25f).OnComplete([ref] {
                if (ref)
                    ref->StartProgressBarActivity();
            });
        else
            bar->StartProgressBarActivity();
    }
}

void GameCanvasControl::showPickUpPanel(float delay) {
    if (!Car || !PickUpPanel)
        return;
    // The car's pick-up count is the index of the passenger to announce. Index 0 shows nothing,
    // nor does one past the list: with three entries, only 1 and 2 bring up the panel.
    const int k = Car->menPicked;
    if (k == 0 || k >= static_cast<int>(Car->MenToPickUpList.size()))
        return;
    if (engine::Image* portrait = PikUpManImage.get())
        if (const auto* sprite = At(PickUpManSprite, k))
            portrait->SetSprite(*sprite);
    if (engine::Text* text = PickUpText.get()) {
        const std::string* call = At(pickUpStrings, k);
        text->SetText(call ? *call : std::string());
        // Calls of up to 18 bytes use size 70 and longer ones 60, so the size is set on every call
        // and never carried over from the previous passenger.
        text->SetFontSize(text->text().size() < 19 ? 70 : 60);
    }
    engine::Transform* panel = PickUpPanel->transform();
    engine::Ref<GameCanvasControl> self = this;
    // Shrinking to nothing takes exactly `delay`, so the sound plays just as the growing tween
    // below begins.
    Tween::Scale(panel, 0.0f, delay).OnComplete([] {
        if (AudioManager::Instance)
            AudioManager::Instance->playSFX("PickUpPanel", 0.5f);
    });
    // Only this tween carries the id by which HidePickUpPanel stops it. With a delay of 1 the
    // panel is full size at 1.5 seconds, starts to shrink at 2.5 and is gone at 3.
    Tween::Scale(panel, LongDevice() ? 0.8f : 0.9f, 0.5f)
        .SetDelay(delay)
        .SetEase(engine::Ease::OutBack)
        .SetId(CALL_FOR_RIDE)
        .OnComplete([self] {
            if (self)
                self->HidePickUpPanel(1.0f);
        });
    PickUpPanel->SetActive(true);
}

void GameCanvasControl::HidePickUpPanel(float delay) {
    // Ends a growth that is still waiting or running, so that it can't scale the panel up again
    // against the shrink; its completion, which would hide the panel a second time, belongs to the
    // same tween.
    Tween::Kill(CALL_FOR_RIDE);
    if (PickUpPanel)
        Tween::Scale(PickUpPanel->transform(), 0.0f, 0.5f).SetDelay(delay).SetEase(engine::Ease::InBack);
}

void GameCanvasControl::CarDieOrFinishActivity() {
    if (GOPC)
        GOPC->gameObject()->SetActive(true);
}

// Presses are dropped while the gate is shut, and so are releases in NotTouching. Code that shuts
// the gate during a press therefore has to clear the car's flag itself, as OnApplicationPause
// does.
void GameCanvasControl::TouchDetected() {
    if (permitTouching && Car)
        Car->TouchDetected = true;
}

void GameCanvasControl::NotTouching() {
    if (permitTouching && Car)
        Car->TouchDetected = false;
}

// Adds to two totals: the run's own, kept in memory, and the stored one. The text is read back
// from the store, so it shows the amount after any capping.
void GameCanvasControl::updateCashAmount(int cash) {
    CashCollectedInThisRun += cash;
    // A stored total at the end of the range stays there.
    PlayerPrefs::SetInt("Cash", engine::SaturatingAdd(PlayerPrefs::GetInt("Cash"), cash));
    if (engine::RichText* text = CashAmountText.get())
        text->text = std::to_string(PlayerPrefs::GetInt("Cash"));
}

void GameCanvasControl::OnGarageButtonpressed() {
    if (AudioManager::Instance)
        AudioManager::Instance->playSFX("Button", 0.5f);
    if (Garage)
        Garage->SetActive(true);
}

} // namespace taxi
