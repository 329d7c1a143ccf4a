#pragma once
// The points label: shows the stored current points and floats a text of
// the hit's kind under the anchor for every change but a reset.
#include "games/maze_paint/points/GamePointsManager.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
class Transform;
} // namespace engine

namespace maze_paint {

class UGamePoints : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> feverAnimatedTextTemplate, comboAnimatedTextTemplate, simpleAnimatedTextTemplate;
    engine::Ref<engine::Transform> pointsSpawnAnchor;
    engine::Ref<engine::Text> targetText;

    static constexpr float ANIMATED_TEXT_LIFE = 10.0f;

    UGamePoints() = default;

    void Start() override;
    void UpdateText(int points, GamePointsManager::EGamePointsType pointsType);
    // Returns the clone, or null for a kind without a template.
    engine::GameObject* AnimateText(int points, GamePointsManager::EGamePointsType pointsType);

private:
    engine::Ref<GamePointsManager> _gamePointsManager;
    std::uint64_t listenerId = 0;
};

} // namespace maze_paint
