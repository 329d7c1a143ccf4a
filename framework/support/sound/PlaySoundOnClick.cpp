/*
 * Awake hooks OnClick to whichever of the two button kinds the object has. The lambdas capture
 * this, so OnDestroy has to detach them before the component is gone.
 */
#include "framework/support/sound/PlaySoundOnClick.h"

#include "framework/support/building/TextForm.h"
#include "framework/support/sound/AudioManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace UniAudio {

void PlaySoundOnClick::Awake() {
    button = GetComponent<engine::Button>();
    uniButton = GetComponent<UniButton::Button>();
    if (button)
        buttonListener = button->onClick.AddListener([this] { OnClick(); });
    if (uniButton)
        uniButtonListener = uniButton->onClick.Subscribe([this] { OnClick(); });
}

void PlaySoundOnClick::OnDestroy() {
    if (button)
        button->onClick.RemoveListener(buttonListener);
    uniButtonListener.Reset();
}

void PlaySoundOnClick::OnClick() {
    // Valid() accepts any name, even an unknown one; that case is left to the manager's lookup.
    if (sound.Valid())
        AudioManager::PlaySound(sound, 1.0f);
    else
        engine::LogWarning("Sound not valid : " + sound.ToString() + " Played by " + UniEditor::TextForm(*this));
}

} // namespace UniAudio
