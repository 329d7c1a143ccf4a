/*
 * Ties the settings toggles to the values stored in PlayerAccount. Start copies the stored values
 * into the toggles and then listens, and from there the data flows the other way, with UpdateUI
 * writing the toggles' states to the account. The settings and themes buttons each open their
 * popup.
 */
#include "games/maze_paint/screens/USettings.h"

#include "games/maze_paint/store/PlayerAccount.h"
#include "games/maze_paint/screens/UAnimatedPopup.h"

#include "helpers/UToggleButton.h"

namespace maze_paint {

void USettings::Start() {
    _playerAccount = PlayerAccount::GetOrCreateInstance();
    engine::Ref<USettings> self = this;
    if (settingsButton)
        settingsButton->onClick.AddListener([self] {
            if (self)
                self->OpenSettingsPopup();
        });
    if (settingsPopup)
        settingsPopup->Display(false);
    // Pairs a toggle with a reference to its stored value, so one loop sets up all three and
    // passes over a toggle that is not set.
    struct Binding {
        helpers::UToggleButton* toggle;
        StoredBoolValue& value;
    };
    for (Binding b :
         {Binding{sfxButton.get(), _playerAccount->IsSfxOn()}, Binding{vibroButton.get(), _playerAccount->IsVibroOn()},
          Binding{darkModeButton.get(), _playerAccount->IsDarkModeOn()}})
        if (b.toggle) {
            // Set from the store first, listen afterwards, so setting up writes nothing.
            b.toggle->SetIsOn(b.value.Value());
            b.toggle->onValueChangedEvent.AddListener([self](bool display) {
                if (self)
                    self->UpdateUI(display);
            });
        }
    // The toggles were just set from the store, so this call writes the same values back.
    UpdateUI(true);
    if (themesButton)
        themesButton->onClick.AddListener([self] {
            if (self)
                self->OnThemeButtonClick();
        });
    if (themesAttentionMarker)
        themesAttentionMarker->SetActive(_playerAccount->ThemesAttentionMarkerDisplay().Value());
}

void USettings::OpenSettingsPopup() {
    if (settingsPopup)
        settingsPopup->Display(true);
}

// The argument is ignored because each toggle is asked for its own state. One change therefore
// stores all three switches, and a missing toggle leaves its stored value alone.
void USettings::UpdateUI(bool) {
    if (sfxButton)
        _playerAccount->IsSfxOn().SetValue(sfxButton->IsOn());
    if (vibroButton)
        _playerAccount->IsVibroOn().SetValue(vibroButton->IsOn());
    if (darkModeButton)
        _playerAccount->IsDarkModeOn().SetValue(darkModeButton->IsOn());
}

void USettings::OnThemeButtonClick() {
    // Start reads this stored value, so clearing it keeps the marker hidden the next time the
    // settings are set up; hiding the object below only covers the current scene.
    _playerAccount->ThemesAttentionMarkerDisplay().SetValue(false);
    if (themesAttentionMarker)
        themesAttentionMarker->SetActive(false);
    if (themesPopup)
        themesPopup->Display(true);
}

} // namespace maze_paint
