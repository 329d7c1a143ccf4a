#pragma once
// The stored current and best points of the points layer. It does not hold
// the singleton slot: readers find it by the scene search. A lost level
// resets the points; nothing in play adds any.
#include "helpers/SceneSingleton.h"
#include "helpers/TemplateEvent.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace maze_paint {

class PlayerAccount;

class GamePointsManager : public helpers::SceneSingleton<GamePointsManager> {
public:
    static constexpr const char* CLASS_NAME = "GamePointsManager";
    enum class EGamePointsType { Simple = 0, Combo = 1, Fever = 2, None = 3 };

    helpers::TemplateEvent<int, EGamePointsType> OnGamePointsChangedEvent;

    GamePointsManager() { SetReceivesFrameCallbacks(false); }

    void AddPoints(int addPoints, EGamePointsType pointsType);
    int ActualGamePoints() const;
    int BestGamePoints() const;
    void OnLevelEnd(bool victory);

protected:
    void OnCreated() override;

private:
    engine::Ref<PlayerAccount> _playerAccount;
    engine::Subscription levelEndSubscription;
};

} // namespace maze_paint
