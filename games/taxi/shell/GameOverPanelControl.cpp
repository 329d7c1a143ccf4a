/*
 * Runs the sequence after a run ends, driven by tween callbacks and a frame timer. OnEnable waits
 * a moment, then either shows the second-chance offer or goes straight to the interstitial and the
 * end control. The offer starts a countdown in Update, and both its expiry and a decline meet in
 * CloseOffer, which leads to the same end control. The flags activateTimer, offerClosing and
 * secondChanceTaken keep these paths from running twice or overlapping. Disabling the panel hides
 * its parts again for the next use.
 */
#include "games/taxi/shell/GameOverPanelControl.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Saturating.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/lib/RichTextMesh.h"
#include "engine/lib/Tween.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/taxi/driving/TargetWalker.h"
#include "games/taxi/shell/AudioManager.h"
#include "games/taxi/shell/CashAnimation.h"
#include "games/taxi/shell/DeviceSupport.h"
#include "games/taxi/shell/GameCanvasControl.h"
#include "games/taxi/shell/SettingsPanelControl.h"
#include "hub/AdsAll.h"

#include <string>

namespace taxi {

using engine::Tween;

engine::Ref<GameOverPanelControl> GameOverPanelControl::Instance;

namespace {

// A null graphic is ignored, so callers can pass the result of a lookup without testing it first.
void SetAlpha(engine::Graphic* graphic, float alpha) {
    if (graphic) {
        engine::Color c = graphic->color();
        c.a = alpha;
        graphic->SetColor(c);
    }
}

// Gives null for a missing object, for an index past the last child and for a child that has no
// Graphic.
engine::Graphic* GraphicOfChild(engine::GameObject* object, int index) {
    if (!object || object->transform()->childCount() <= index)
        return nullptr;
    return object->transform()->GetChild(index)->gameObject()->GetComponent<engine::Graphic>();
}

// The label is expected as child 0. If that child is another kind of graphic, the cast gives null
// and callers skip the label.
engine::Text* LabelOf(engine::GameObject* object) {
    return dynamic_cast<engine::Text*>(GraphicOfChild(object, 0));
}

void SetScale(engine::GameObject* object, float scale) {
    if (object)
        object->transform()->SetLocalScale(engine::Vector3(scale, scale, scale));
}

// Where a control of the overlay interface stands in the world, at z 0.
engine::Vector3 WorldPointOf(engine::GameObject& control) {
    // Without a camera or a screen rectangle the world origin is returned, so effects still
    // appear, but there.
    engine::Camera* camera = engine::Camera::main();
    std::optional<engine::Rect> rect = engine::CanvasSystem::ScreenRectOf(control);
    if (!camera || !rect)
        return engine::Vector3(0, 0, 0);
    // Screen rectangles run from the top left; the camera's screen from the bottom left.
    const engine::Vector2 centre = rect->center();
    // On a screen 1920 pixels high, a centre 500 from the top becomes 1420 from the bottom. The
    // depth is the camera's distance to the plane z 0: a camera at z -10 passes 10.
    engine::Vector3 world = camera->ScreenToWorldPoint(engine::Vector3(
        centre.x, static_cast<float>(camera->pixelHeight()) - centre.y, -camera->transform()->position().z));
    world.z = 0.0f;
    return world;
}

} // namespace

void GameOverPanelControl::Awake() {
    // Pressing the end control reloads the scene and wakes a new panel, so the newest one has to
    // take over Instance.
    engine::ClaimInstance(Instance, this, engine::InstancePolicy::NewestWins);
}

engine::Image* GameOverPanelControl::Backdrop() const {
    return gameObject()->GetComponent<engine::Image>();
}

// Without a game canvas the run counts as 0 cash, which keeps the restart cash labels from being
// filled or faded in.
int GameOverPanelControl::RunCash() const {
    return GCC ? GCC->CashCollectedInThisRun : 0;
}

void GameOverPanelControl::OnEnable() {
    // offerClosing must be cleared here, or a panel enabled a second time would ignore its own
    // countdown and decline.
    isRewardedVideoAvailable = true;
    offerClosing = false;
    const bool finished = Car && Car->LevelComplete;
    engine::Ref<GameOverPanelControl> self = this;
    // Runs after the delay, so the panel is tested again and the car's state is read at that
    // moment, not when the panel was enabled.
    auto next = [self] {
        if (!self)
            return;
        TargetWalker* car = self->Car.get();
        // The offer needs at least one dropped passenger, an unfinished level and no earlier
        // offer. A crash with MenDropped at 0 goes straight to the end control; with 2 the offer
        // appears once.
        if (!car || car->MenDropped <= 0 || self->secondChanceTaken || car->LevelComplete)
            self->showInterestitial();
        else
            self->ShowOffer();
    };
    // The zero-length fade serves as a timer: it keeps the backdrop clear and calls next after the
    // delay. Without a backdrop, Invoke does the waiting.
    if (engine::Image* backdrop = Backdrop())
        Tween::Fade(backdrop, 0.0f, 0.0f).SetDelay(finished ? 1.6f : 1.25f).OnComplete(next);
    else
        Invoke("PanelWait", finished ? 1.6f : 1.25f, next);
}

void GameOverPanelControl::OnDisable() {
    ResetPanel();
}

void GameOverPanelControl::ShowOffer() {
    engine::Log("[GameOverPanelControl] second chance offered");
    const int cash = RunCash();
    if (cash > 0) {
        if (engine::Text* text = RestartCollectedText.get()) {
            text->SetText("$" + std::to_string(cash));
            Tween::Fade(text, 1.0f, 0.25f);
        }
        if (engine::Text* text = RestratEarnedText.get())
            Tween::Fade(text, 1.0f, 0.25f);
    }
    // The backdrop darkens at once, while the offer itself grows over 0.25 seconds.
    SetAlpha(Backdrop(), 0.75f);
    engine::Ref<GameOverPanelControl> self = this;
    // The countdown starts when the offer has finished growing, so the animation takes nothing
    // from the player's time.
    if (engine::GameObject* offer = SecondChancePanel.get())
        Tween::Scale(offer->transform(), 0.9f, 0.25f).SetEase(engine::Ease::OutBack).OnComplete([self] {
            if (self)
                self->StartCountdown();
        });
    // Showing the offer uses it up, whether or not a video follows. ResetPanel leaves this flag
    // set, so enabling the panel again skips the offer.
    secondChanceTaken = true;
    if (CashTextPanel)
        CashTextPanel->SetActive(true);
}

void GameOverPanelControl::StartCountdown() {
    SeceondChanceCounter = 0.0f;
    activateTimer = true;
    if (engine::Image* circle = FillCircle.get())
        circle->SetFillAmount(0.0f);
    if (engine::GameObject* decline = NoThanksButton.get()) {
        Tween::Scale(decline->transform(), 1.0f, 0.0f).SetDelay(0.5f).SetId(NO_THANKS_BIG);
        if (engine::Text* label = LabelOf(decline))
            Tween::Fade(label, 1.0f, 0.5f).SetDelay(3.5f).SetId(NO_THANKS_FADE);
    }
}

void GameOverPanelControl::Update() {
    isRewardedVideoAvailable = true;
    // Repeated every frame, so the doubling control follows Money2XCollected whichever code
    // changes it.
    SetDoubleEarningState(!Money2XCollected);

    // The countdown sound is tied to the timer: once activateTimer drops, the next frame turns the
    // source off.
    if (!activateTimer) {
        if (ASContinue && ASContinue->enabled())
            ASContinue->SetEnabled(false);
        return;
    }
    if (ASContinue && SettingsPanelControl::SoundOn() && !ASContinue->enabled())
        ASContinue->SetEnabled(true);
    // The countdown runs on frame time and shows on its circle.
    SeceondChanceCounter += engine::Time::deltaTime();
    // At 2.5 of 5 seconds the circle is half full. A limit of 0 or less shows a full circle,
    // avoids the division and closes the offer in this same frame.
    if (engine::Image* circle = FillCircle.get())
        circle->SetFillAmount(SecondChanceMaxTime > 0.0f ? SeceondChanceCounter / SecondChanceMaxTime : 1.0f);
    if (SeceondChanceCounter >= SecondChanceMaxTime)
        CloseOffer();
}

void GameOverPanelControl::SetDoubleEarningState(bool interactable) {
    engine::Image* control = DoubleEarningButton.get();
    if (!control)
        return;
    // The button is touched just when its state changes, though this runs every frame; the alphas
    // of the first two children are simply rewritten.
    if (auto* button = control->gameObject()->GetComponent<engine::Button>())
        if (button->interactable() != interactable)
            button->SetInteractable(interactable);
    const float alpha = interactable ? 1.0f : 0.5f;
    SetAlpha(GraphicOfChild(control->gameObject(), 0), alpha);
    SetAlpha(GraphicOfChild(control->gameObject(), 1), alpha);
}

void GameOverPanelControl::OnSecondChanceButtonPressed() {
    if (hub::AdsAll::Instance)
        hub::AdsAll::Instance->ShowVideo();
    // Stopping the timer keeps the countdown from closing the offer once the video has been
    // requested.
    activateTimer = false;
}

void GameOverPanelControl::OnNoThanksButtonPressed() {
    CloseOffer();
}

void GameOverPanelControl::CloseOffer() {
    // A decline while the offer already closes changes nothing.
    if (offerClosing)
        return;
    offerClosing = true;
    // Stops Update from counting on while the offer shrinks.
    activateTimer = false;
    if (engine::GameObject* offer = SecondChancePanel.get())
        Tween::Scale(offer->transform(), 0.0f, 0.25f).SetEase(engine::Ease::InBack);
    engine::Ref<GameOverPanelControl> self = this;
    // Shared by both branches below, so the end control opens with or without a label to fade. The
    // decline control keeps its size until the label is gone.
    auto done = [self] {
        if (!self)
            return;
        SetScale(self->NoThanksButton.get(), 0.0f);
        self->showInterestitial();
    };
    if (engine::Text* label = LabelOf(NoThanksButton.get()))
        Tween::Fade(label, 0.0f, 0.25f).SetId(NO_THANKS_FADE).OnComplete(done);
    else
        done();
}

void GameOverPanelControl::showInterestitial() {
    if (hub::AdsAll::Instance)
        hub::AdsAll::Instance->ShowInterstitial();
    // The end control opens right after the request; nothing here waits for the advertisement to
    // report back.
    OpenLevelCompleteButton();
}

void GameOverPanelControl::OpenLevelCompleteButton() {
    // The callback holds its own reference to the cash texts and so does not depend on this panel
    // still existing.
    engine::Ref<engine::GameObject> cashTexts = CashTextPanel;
    if (engine::Image* backdrop = Backdrop())
        Tween::Fade(backdrop, 0.75f, 0.0f).OnComplete([cashTexts] {
            if (cashTexts)
                cashTexts->SetActive(true);
        });
    // An early decline leaves the delayed fade of StartCountdown pending. Declining after 2
    // seconds, for example, would otherwise let the label return at 3.5.
    Tween::Kill(NO_THANKS_FADE);
    Tween::Kill(NO_THANKS_BIG);
    engine::GameObject* end = LevelCompleteButton.get();
    SetScale(end, 1.0f);
    engine::Text* label = LabelOf(end);
    if (label)
        Tween::Fade(label, 1.0f, 0.25f);

    const int cash = RunCash();
    std::string line;
    if (Car && Car->LevelComplete) {
        line = "TAP TO CONTINUE";
        if (engine::Image* tips = TipsEarnedPanel.get()) {
            Tween::Scale(tips->transform(), 0.9f, 0.25f).SetEase(engine::Ease::OutBack);
            tips->gameObject()->SetActive(true);
        }
        // Sets where the earnings counter ends; CashAnimation handles the counting itself.
        if (engine::Text* earned = CashEarnedText.get())
            if (auto* counter = earned->gameObject()->GetComponent<CashAnimation>())
                counter->endValue = cash;
        if (engine::Image* doubling = DoubleEarningButton.get()) {
            Tween::Scale(doubling->transform(), 0.9f, 0.25f).SetEase(engine::Ease::OutBack);
            SetDoubleEarningState(isRewardedVideoAvailable && !Money2XCollected);
        }
        if (engine::Text* complete = CompleteLevelText.get()) {
            Tween::Fade(complete, 1.0f, 0.25f);
            // The stored level is one ahead of the finished one: a CurrentLevel of 8 gives "LEVEL
            // 7 COMPLETE".
            complete->SetText("LEVEL " + std::to_string(engine::PlayerPrefs::GetInt("CurrentLevel") - 1) + " COMPLETE");
        }
    } else {
        line = "TAP TO RESTART";
        // ShowOffer fills the same labels, but a crash without an offer arrives here with them
        // still unset.
        if (cash > 0) {
            if (engine::Text* text = RestartCollectedText.get()) {
                text->SetText("$" + std::to_string(cash));
                Tween::Fade(text, 1.0f, 0.25f);
            }
            if (engine::Text* text = RestratEarnedText.get())
                Tween::Fade(text, 1.0f, 0.25f);
        }
    }
    if (label)
        label->SetText(line);
    engine::Log("[GameOverPanelControl] " + line);
    // Activated last, when scale and text are in place, so the control first appears with the
    // right line.
    if (end)
        end->SetActive(true);
    // A stored count at the top of the range stays there.
    engine::PlayerPrefs::SetInt("GamesPlayed", engine::SaturatingAdd(engine::PlayerPrefs::GetInt("GamesPlayed"), 1));
    if (DeviceSupport::Instance)
        DeviceSupport::Instance->GamesPlayed += 1;
}

void GameOverPanelControl::OnLevelCOmpleteButtonPressed() {
    // Serves both the continue and the restart wording. The reload builds the panel anew, which
    // puts flags such as secondChanceTaken back to their starting values.
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().buildIndex);
}

void GameOverPanelControl::Give2XMoney() {
    // Set before anything else, because Update derives the control's state from it and would
    // enable the control again on the next frame.
    Money2XCollected = true;
    engine::Image* control = DoubleEarningButton.get();
    if (control)
        SetScale(control->gameObject(), 0.9f);
    SetDoubleEarningState(false);

    if (GCC)
        GCC->updateCashAmount(GCC->CashCollectedInThisRun);
    // Read again after updateCashAmount, so the counter ends on the total that call leaves behind.
    const int cash = RunCash();
    if (engine::Text* earned = CashEarnedText.get())
        if (auto* counter = earned->gameObject()->GetComponent<CashAnimation>())
            counter->endValue = cash;
    if (AudioManager::Instance)
        AudioManager::Instance->playSFX("RewardedButton", 0.5f);

    // The cash and the sound are already dealt with; without the control there is just no place to
    // put the effects.
    if (!control)
        return;
    const engine::Vector3 at = WorldPointOf(*control->gameObject());
    if (engine::GameObject* burst = MoneyParticle.get()) {
        // The referenced object serves as a template and is left untouched; the copy is placed
        // before it is activated.
        engine::GameObject* copy = engine::Instantiate(burst);
        copy->transform()->SetPosition(at);
        copy->SetActive(true);
        if (auto* particles = copy->GetComponent<engine::ParticleSystem>()) {
            particles->sortingOrder = 21;
            particles->Play();
        }
    }
    if (engine::GameObject* floating = MoneyText.get()) {
        engine::GameObject* copy = engine::Instantiate(floating);
        copy->transform()->SetPosition(at);
        copy->SetActive(true);
        if (auto* text = copy->GetComponent<engine::RichTextMesh>()) {
            // Shows half of the total read above: a cash of 240 gives "+$120". An odd total rounds
            // down.
            text->text = "+$" + std::to_string(cash / 2);
            engine::Ref<engine::RichTextMesh> ref = text;
            // Both accessors test the reference, since the text may be destroyed while a tween
            // still calls them.
            auto alpha = [ref] { return ref ? ref->color.a : 0.0f; };
            auto setAlpha = [ref](float a) {
                if (ref)
                    ref->color.a = a;
            };
            // The text fades in over 0.5 seconds, stays for 1 and fades out over 0.25, so it is
            // gone after 1.75 seconds.
            Tween::To(alpha, setAlpha, 1.0f, 0.5f)
                .SetTarget(copy)
                .OnComplete([alpha, setAlpha, copy = engine::Ref<engine::GameObject>(copy)] {
                    if (copy)
                        Tween::To(alpha, setAlpha, 0.0f, 0.25f).SetDelay(1.0f).SetTarget(copy.get());
                });
        }
        Tween::MoveY(copy->transform(), at.y + 1.25f, 0.5f).SetEase(engine::Ease::OutBack);
    }
}

void GameOverPanelControl::ResetPanel() {
    // The delayed tweens go first; one left running would bring the decline control back after the
    // reset.
    Tween::Kill(NO_THANKS_FADE);
    Tween::Kill(NO_THANKS_BIG);
    SetScale(SecondChancePanel.get(), 0.0f);
    SetScale(NoThanksButton.get(), 0.0f);
    SetScale(LevelCompleteButton.get(), 0.0f);
    SetAlpha(LabelOf(NoThanksButton.get()), 0.0f);
    SetAlpha(LabelOf(LevelCompleteButton.get()), 0.0f);
    SetAlpha(Backdrop(), 0.0f);
    SetAlpha(RestartCollectedText.get(), 0.0f);
    SetAlpha(RestratEarnedText.get(), 0.0f);
    if (LevelCompleteButton)
        LevelCompleteButton->SetActive(false);
    if (CashTextPanel)
        CashTextPanel->SetActive(false);
    activateTimer = false;
}

} // namespace taxi
