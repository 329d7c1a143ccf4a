/*
 * Keeps the points label in step with GamePointsManager and floats a short-lived text for scored
 * points. Change events go through UpdateText, which rereads the total and then lets AnimateText
 * clone the template for the kind. Start makes one call with None to fill the label without
 * floating anything.
 */
#include "games/maze_paint/screens/UGamePoints.h"

#include "games/maze_paint/levels/WorldManager.h"

#include "hub/HubUi.h"

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/ui/Text.h"

#include <string>

namespace maze_paint {

using EGamePointsType = GamePointsManager::EGamePointsType;

void UGamePoints::Start() {
    _gamePointsManager = GamePointsManager::GetInstance();
    if (_gamePointsManager) {
        engine::Ref<UGamePoints> self = this;
        _gamePointsManager->OnGamePointsChangedEvent.AddListener([self](int points, EGamePointsType kind) {
            if (self)
                self->UpdateText(points, kind);
        });
    }
    UpdateText(0, EGamePointsType::None);
}

void UGamePoints::UpdateText(int points, EGamePointsType pointsType) {
    WorldManager* world = WorldManager::HasInstance() ? WorldManager::GetInstance() : nullptr;
    // After a failure the label keeps its last number and no text floats, even if the points are
    // reset meanwhile.
    if (world && world->IsGameFailure())
        return;
    // The label takes the manager's total, not the points argument, which is the event's own
    // number; without a manager it shows 0.
    if (targetText)
        hub::ui::SetText(targetText.get(), std::to_string(_gamePointsManager ? _gamePointsManager->ActualGamePoints() : 0));
    if (pointsType != EGamePointsType::None)
        AnimateText(points, pointsType);
}

engine::GameObject* UGamePoints::AnimateText(int, EGamePointsType pointsType) {
    engine::GameObject* source = nullptr;
    switch (pointsType) {
    case EGamePointsType::Simple:
        source = simpleAnimatedTextTemplate.get();
        break;
    case EGamePointsType::Fever:
        source = feverAnimatedTextTemplate.get();
        break;
    case EGamePointsType::Combo:
        source = comboAnimatedTextTemplate.get();
        break;
    case EGamePointsType::None:
        break;
    }
    if (!source)
        return nullptr;
    engine::GameObject* clone = engine::Instantiate(source, pointsSpawnAnchor.get());
    // The clone is switched on itself, so the template can stay hidden in the scene.
    clone->SetActive(true);
    clone->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    clone->transform()->SetLocalRotation(engine::Quaternion::identity());
    // Destruction is delayed by ANIMATED_TEXT_LIFE, so a caller must not keep the returned pointer
    // beyond those 10 seconds.
    engine::Destroy(clone, ANIMATED_TEXT_LIFE);
    return clone;
}

} // namespace maze_paint
