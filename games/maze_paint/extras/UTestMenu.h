#pragma once
// The testers' menu: the level to start, the haptic strengths and the paint
// animation switch of the configuration, a progress reset and the two haptic
// test scenes. Every field is read and checked before anything is written or
// loaded.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <optional>
#include <string>

namespace engine {
class Button;
class InputField;
class Toggle;
} // namespace engine

namespace maze_paint {

class GameConfig;
class PlayerAccount;

class UTestMenu : public engine::Behaviour {
public:
    std::string gameSceneName = "_GameScene";
    std::string vibroTestSceneName = "_VibroTestScene";
    std::string tapticNewTestSceneName = "Sample UI";
    engine::Ref<engine::Button> startGameButton, buttonResetAll, testVibroButton, testTapticNew;
    engine::Ref<engine::InputField> targetLevelInputField, paintTileHapticPowerInputField,
        collisionHapticPowerInputField;
    engine::Ref<engine::Toggle> paintTileAnimation;

    UTestMenu() = default;

    void Start() override;
    void UpdateUI();
    void OnStartButtonClick();
    void ResetProgress();
    void TestVibro();
    void TestTapticNew();

    // A decimal integer with an optional sign and surrounding blanks.
    static std::optional<int> ParseInt(const std::string& text);

private:
    engine::Ref<PlayerAccount> _playerAccount;
    engine::Ref<GameConfig> _gameConfig;
};

} // namespace maze_paint
