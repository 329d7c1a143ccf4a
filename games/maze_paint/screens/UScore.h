#pragma once
// The level progress labels: the current level's number and the next one's.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <vector>

namespace maze_paint {

class WorldManager;

class UScore : public engine::Behaviour {
public:
    engine::Ref<engine::Text> levelCurrent, levelNext;
    engine::Ref<engine::Image> progressImage;
    std::vector<engine::Ref<engine::Image>> imagesToColor;

    UScore() = default;
    UScore(const UScore& other)
        : Behaviour(other), levelCurrent(other.levelCurrent), levelNext(other.levelNext),
          progressImage(other.progressImage), imagesToColor(other.imagesToColor) {}

    void Start() override;
    // The score's change handler: the labels do not follow the score.
    void DisplayScore() {}

private:
    engine::Ref<WorldManager> _worldManager;
    engine::Subscription scoreSubscription;
};

} // namespace maze_paint
