/*
 * Fills the menu from the saved account and the shared configuration, then writes the edited
 * values back when a game is started. Start fetches both objects, binds the buttons and calls
 * UpdateUI, so the fields show stored values before the first click. Starting parses the three
 * number fields, stores them and loads the game scene; a reset clears the account and refreshes
 * the fields. Either object may be absent, in which case its part is skipped.
 */
#include "games/maze_paint/extras/UTestMenu.h"

#include "games/maze_paint/levels/GameConfig.h"
#include "games/maze_paint/store/PlayerAccount.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"

#include <charconv>

namespace maze_paint {
namespace {

// An unassigned field reads as empty text, which ParseInt refuses, so it is logged like a mistyped
// one. The name goes into the log line to tell the fields apart.
std::optional<int> Field(const engine::Ref<engine::InputField>& field, const char* name) {
    std::string text = field ? field->text() : std::string();
    std::optional<int> value = UTestMenu::ParseInt(text);
    if (!value)
        engine::LogError(engine::Str("[UTestMenu] ", name, ": '", text, "' is not a decimal integer; nothing changed"));
    return value;
}

void Show(const engine::Ref<engine::InputField>& field, int value) {
    if (field)
        field->SetText(std::to_string(value));
}

} // namespace

// Trims blanks and tabs, then demands that the whole remainder be one number that fits an int. "
// 42 " gives 42; "12a" is refused because parsing stops at the "a", and "3000000000" because it
// overflows.
std::optional<int> UTestMenu::ParseInt(const std::string& text) {
    std::size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string::npos)
        return std::nullopt;
    std::size_t end = text.find_last_not_of(" \t") + 1;
    const char* first = text.data() + begin;
    const char* last = text.data() + end;
    // std::from_chars accepts a minus sign but no plus, so a leading plus is stepped over by hand.
    if (*first == '+')
        ++first;
    int value = 0;
    auto [ptr, error] = std::from_chars(first, last, value);
    // A lone "+" leaves an empty range and is refused too.
    if (error != std::errc() || ptr != last || first == last)
        return std::nullopt;
    return value;
}

void UTestMenu::Start() {
    _playerAccount = PlayerAccount::GetOrCreateInstance();
    _gameConfig = GameConfig::GetInstance();
    engine::Ref<UTestMenu> self = this;
    // Makes one listener per assigned button. The member pointer and self are captured by value,
    // because they must outlast this call.
    auto bind = [self](const engine::Ref<engine::Button>& button, void (UTestMenu::*action)()) {
        if (button)
            button->onClick.AddListener([self, action] {
                if (self)
                    (self.get()->*action)();
            });
    };
    bind(buttonResetAll, &UTestMenu::ResetProgress);
    bind(startGameButton, &UTestMenu::OnStartButtonClick);
    bind(testVibroButton, &UTestMenu::TestVibro);
    bind(testTapticNew, &UTestMenu::TestTapticNew);
    UpdateUI();
}

void UTestMenu::UpdateUI() {
    if (_playerAccount)
        Show(targetLevelInputField, _playerAccount->CurrentLevelNumHuman());
    // Without a configuration the toggle and the haptic fields keep what they show.
    if (!_gameConfig)
        return;
    if (paintTileAnimation)
        paintTileAnimation->SetIsOn(_gameConfig->PaintTileAnimationEnabled);
    Show(paintTileHapticPowerInputField, _gameConfig->PaintTileHapticPower);
    Show(collisionHapticPowerInputField, _gameConfig->CollisionHapticPower);
}

void UTestMenu::OnStartButtonClick() {
    // The three fields are parsed before the test below, so one click logs each bad field rather
    // than just the first.
    std::optional<int> level = Field(targetLevelInputField, "TargetLevel");
    std::optional<int> paintPower = Field(paintTileHapticPowerInputField, "PaintTileHapticPower");
    std::optional<int> collisionPower = Field(collisionHapticPowerInputField, "CollisionHapticPower");
    if (!level || !paintPower || !collisionPower)
        return;
    if (*level < 1) {
        engine::LogError(engine::Str("[UTestMenu] TargetLevel: level ", *level, " is below 1; nothing changed"));
        return;
    }
    // The menu counts levels from 1 and the account from 0: entering 5 stores 4.
    if (_playerAccount)
        _playerAccount->CurrentLevel().SetValue(*level - 1);
    if (_gameConfig) {
        if (paintTileAnimation)
            _gameConfig->PaintTileAnimationEnabled = paintTileAnimation->isOn();
        _gameConfig->PaintTileHapticPower = *paintPower;
        _gameConfig->CollisionHapticPower = *collisionPower;
    }
    // Loading comes last, after the account and configuration hold the new values.
    engine::SceneManager::LoadScene(gameSceneName);
}

void UTestMenu::ResetProgress() {
    if (_playerAccount)
        _playerAccount->Reset();
    // Also reloads the configuration fields, so typed values that were not yet started are lost.
    UpdateUI();
}

void UTestMenu::TestVibro() {
    engine::SceneManager::LoadScene(vibroTestSceneName);
}

void UTestMenu::TestTapticNew() {
    engine::SceneManager::LoadScene(tapticNewTestSceneName);
}

} // namespace maze_paint
