#pragma once
// The victory screen: on a win it hides the level controls, shows its press
// area at once (a press leads on from the next frame) and the text "Level N
// completed!" at once or, in themes with the victory colour animation,
// after DisplayUIDelay. A press asks the ad policy for an interstitial and
// loads the next level.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace maze_paint {

class UVictory : public engine::Behaviour {
public:
    float GoToNextLevelDelay = 0.3f;
    float DisplayUIDelay = 1.0f;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::GameObject> restartButtonRoot;
    // The press area (the "Victory" control).
    engine::Ref<engine::GameObject> pressArea;
    std::string victoryText = "Level {0} completed!";
    std::vector<engine::Ref<engine::GameObject>> deactivateOnVictory;

    UVictory() = default;

    void Start() override;
    void OnGameEndedEvent(bool victory);
    void DisplayVictory();
    void EnableGoToNextLevel() { _restartEnabled = true; }
    void OnPointerPress();
    void OnRestartSceneButtonClick();
    bool RestartEnabled() const { return _restartEnabled; }

private:
    engine::Subscription levelEndSubscription;
    bool _restartEnabled = false;
};

} // namespace maze_paint
