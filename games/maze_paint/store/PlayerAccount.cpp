/*
 * Init creates the stored values, each of which reads its key while it is constructed, and hooks
 * the sound setting. The accessors and Reset dereference those values, so Init has to run first,
 * as the base class does on creation.
 */
#include "games/maze_paint/store/PlayerAccount.h"

#include "helpers/Extensions.h"

namespace maze_paint {

void PlayerAccount::Init() {
    // The values keep this pointer. The storage sits in the base class, so it is destroyed after
    // them.
    DataStorage* d = &_dataStorage;
    themesAttentionMarkerDisplay = std::make_unique<StoredBoolValue>("ThemesAttentionMarkerDisplayed", d, true);
    currentLevel = std::make_unique<StoredIntValue>("CurrentLevel", d, 0);
    // The key differs from the member's name; changing it would leave existing saves unread.
    actualGamePoints = std::make_unique<StoredIntValue>("TotalScoreLevel", d, 0);
    bestGamePoints = std::make_unique<StoredIntValue>("BestGamePoints", d, 0);
    isSfxOn = std::make_unique<StoredBoolValue>("IsSfxOn", d, false);
    isVibroOn = std::make_unique<StoredBoolValue>("IsVibroOn", d, true);
    isDarkModeOn = std::make_unique<StoredBoolValue>("IsDarkModeOn", d, false);
    isAndroidRated = std::make_unique<StoredBoolValue>("IsAndroidRated", d, false);
    appsflyerWaitLaunchPerformed = std::make_unique<StoredBoolValue>("AppsflyerWaitLaunchPerformed", d, false);
    storedThemeId = std::make_unique<StoredStringValue>("StoredThemeId", d, "");
    // The sound hook runs on the next frame and after every change of IsSfxOn.
    engine::Ref<PlayerAccount> self = this;
    helpers::Extensions::Invoke(this, engine::NextFrame{}, [self] {
        if (self)
            self->UpdateSound();
    });
    sfxSubscription = isSfxOn->OnValueChangedEvent.Subscribe([this] { UpdateSound(); });
}

void PlayerAccount::UpdateSound() {
    // No maze sound reads IsSfxOn: the hook only counts its runs.
    ++soundUpdates;
}

// Each Reset goes through SetValue, so a value already at its default is neither written nor
// announced.
void PlayerAccount::Reset() {
    currentLevel->Reset();
    actualGamePoints->Reset();
    bestGamePoints->Reset();
    isSfxOn->Reset();
    isVibroOn->Reset();
    isDarkModeOn->Reset();
    isAndroidRated->Reset();
    storedThemeId->Reset();
    appsflyerWaitLaunchPerformed->Reset();
}

} // namespace maze_paint
