/*
 * Turns presses on the settings fold-out into saved switches and tweens. A switch press flips its
 * stored int, and ButtonDisplayActivity then reads the store back into the public flags and the
 * button opacity, so the flags follow what is saved. The gear opens or closes the panel by
 * CloseOrOpen, and animmationRunning blocks it while the opening plays. Awake claims Instance
 * before the first refresh, so SoundOn can already answer from this panel when the music is
 * updated.
 */
#include "games/taxi/shell/SettingsPanelControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/Transform.h"
#include "engine/lib/Tween.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "games/taxi/shell/AudioManager.h"

namespace taxi {

using engine::PlayerPrefs;
using engine::Tween;

engine::Ref<SettingsPanelControl> SettingsPanelControl::Instance;

namespace {

// A null graphic is skipped, and the colour is read back first so that only the opacity changes.
void SetAlpha(engine::Graphic* graphic, float alpha) {
    if (graphic) {
        engine::Color c = graphic->color();
        c.a = alpha;
        graphic->SetColor(c);
    }
}

void PlayButton() {
    if (AudioManager::Instance)
        AudioManager::Instance->playSFX("Button", 0.5f);
}

// 0 is on; anything else switches to 0.
void Flip(const std::string& key) {
    PlayerPrefs::SetInt(key, PlayerPrefs::GetInt(key) == 0 ? 1 : 0);
}

engine::Transform* Of(const engine::Ref<engine::Image>& image) {
    return image ? image->transform() : nullptr;
}

} // namespace

bool SettingsPanelControl::SoundOn() {
    return Instance && Instance->AudioOn;
}

void SettingsPanelControl::Awake() {
    engine::ClaimInstance(Instance, this, engine::InstancePolicy::NewestWins);
    ButtonDisplayActivity();
}

void SettingsPanelControl::ButtonDisplayActivity() {
    AudioOn = PlayerPrefs::GetInt(AUDIO_KEY) == 0;
    VibrationOn = PlayerPrefs::GetInt(VIBRATION_KEY) == 0;
    // The flags are refreshed before this call, so SoundOn gives the new state during it.
    if (AudioManager::Instance)
        AudioManager::Instance->BGMusicActivity();
    SetAlpha(AudioButton.get(), AudioOn ? 1.0f : 0.5f);
    SetAlpha(VibrationButton.get(), VibrationOn ? 1.0f : 0.5f);
}

void SettingsPanelControl::OnAudioButtonPressed() {
    PlayButton();
    Flip(AUDIO_KEY);
    ButtonDisplayActivity();
}

void SettingsPanelControl::OnVibrationButtonPressed() {
    PlayButton();
    Flip(VIBRATION_KEY);
    ButtonDisplayActivity();
}

void SettingsPanelControl::OnGDPRButtonPressed() {
    PlayButton();
}

void SettingsPanelControl::OnSettingsButtonPressed() {
    if (animmationRunning)
        return;
    PlayButton();
    // The callback may outlast the panel, so it holds a Ref and tests it before clearing the flag.
    engine::Ref<SettingsPanelControl> self = this;
    auto done = [self] {
        if (self)
            self->animmationRunning = false;
    };
    if (!CloseOrOpen) {
        animmationRunning = true;
        if (engine::Transform* gear = Of(settingsButton))
            Tween::Rotate(gear, engine::Vector3(0, 0, -90), 0.5f);
        if (engine::Transform* bg = Of(SettingsBG))
            Tween::ScaleX(bg, 1.0f, 0.5f).SetEase(engine::Ease::OutBack);
        if (engine::Transform* t = Of(AudioButton))
            Tween::Scale(t, 1.0f, 0.2f).SetEase(engine::Ease::OutBack);
        if (engine::Transform* t = Of(VibrationButton))
            Tween::Scale(t, 1.0f, 0.2f).SetDelay(0.1f).SetEase(engine::Ease::OutBack);
        // Starting at 0.3 s and lasting 0.2 s, this tween ends with the gear and background at 0.5
        // s, so it carries the callback. Without the privacy image the flag is cleared at once, or
        // the gear would stay blocked.
        if (engine::Transform* t = Of(GDPRButton))
            Tween::Scale(t, 1.0f, 0.2f).SetDelay(0.3f).SetEase(engine::Ease::OutBack).OnComplete(done);
        else
            animmationRunning = false;
    } else {
        if (engine::Transform* gear = Of(settingsButton))
            Tween::Rotate(gear, engine::Vector3(0, 0, 0), 0.5f);
        if (engine::Transform* bg = Of(SettingsBG))
            Tween::ScaleX(bg, 0.0f, 0.5f).SetEase(engine::Ease::InBack);
        // Closing runs in reverse: privacy shrinks first, vibration from 0.2 s, sound from 0.3 s.
        if (engine::Transform* t = Of(GDPRButton))
            Tween::Scale(t, 0.0f, 0.2f).SetEase(engine::Ease::InBack);
        if (engine::Transform* t = Of(VibrationButton))
            Tween::Scale(t, 0.0f, 0.2f).SetDelay(0.2f).SetEase(engine::Ease::InBack);
        if (engine::Transform* t = Of(AudioButton))
            Tween::Scale(t, 0.0f, 0.2f).SetDelay(0.3f).SetEase(engine::Ease::InBack).OnComplete(done);
    }
    // Flipped as the tweens start, so the next accepted press takes the other branch.
    CloseOrOpen = !CloseOrOpen;
}

void SettingsPanelControl::DisableSettingButton() {
    for (engine::Image* image :
         {settingsButton.get(), SettingsBG.get(), AudioButton.get(), VibrationButton.get(), GDPRButton.get()})
        if (image)
            Tween::Fade(image, 0.0f, 0.25f);
    // The fades last 0.25 s, so they are over when the object goes inactive at 0.5 s.
    engine::Ref<engine::GameObject> object = gameObject();
    Invoke("DisableSettings", 0.5f, [object] {
        if (object)
            object->SetActive(false);
    });
}

} // namespace taxi
