/*
 * Awake adds a click listener and OnDestroy removes it by its id. The player and the sound manager
 * are looked up at each click, so neither has to exist when the button wakes.
 */
#include "helpers/USoundOnClick.h"

#include "helpers/AudioPlayer.h"
#include "helpers/USoundManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"

namespace helpers {

void USoundOnClick::Awake() {
    _button = GetComponent<engine::Button>();
    if (!_button) {
        engine::LogError("Missing Button script on " + gameObject()->name);
        return;
    }
    clickListener = _button->onClick.AddListener([] {
        AudioPlayer* player = AudioPlayer::GetOrCreateInstance();
        if (USoundManager* sounds = USoundManager::GetInstance())
            player->Play(sounds->buttonSound);
    });
}

void USoundOnClick::OnDestroy() {
    // An id of 0 means no listener was added.
    if (_button && clickListener)
        _button->onClick.RemoveListener(clickListener);
}

} // namespace helpers
