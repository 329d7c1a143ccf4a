#pragma once
// Turns hits into points by kind: plain hits in a row become a combo from
// the third on, a fire or fever hit is worth more; all scaled by the level.
// Nothing in the maze game reports a hit yet, so it stays idle.
#include "games/maze_paint/points/GamePointsManager.h"

#include "helpers/SceneSingleton.h"
#include "helpers/TemplateEvent.h"

#include "engine/core/Ref.h"

#include <memory>

namespace engine {
class AudioClip;
}

namespace maze_paint {

class GameConfig;
class WorldManager;

class ComboManager : public helpers::SceneSingleton<ComboManager> {
public:
    static constexpr const char* CLASS_NAME = "ComboManager";

    std::shared_ptr<engine::AudioClip> comboArrowClip;
    float pitchStep = 0.3f;
    helpers::TemplateEvent<int> arrowComboEvent;

    ComboManager() { SetReceivesFrameCallbacks(false); }

    void OnGoodHit(bool isFire, bool wasFeverHit);
    void PerformCombo();
    void OnFeverFire() { PerformCombo(); }
    int ComboArrows() const { return _comboArrows; }
    int ComboArrowsNum() const { return _comboArrows > 2 ? _comboArrows - 2 : 0; }
    float Delay() const;

protected:
    void OnCreated() override;

private:
    engine::Ref<WorldManager> _worldManager;
    engine::Ref<GameConfig> _gameConfig;
    int _comboArrows = 0;
    float _lastCircleRemovedTime = 0.0f;
    engine::Ref<GamePointsManager> _gamePointsManager;
};

} // namespace maze_paint
