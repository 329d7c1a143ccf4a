#pragma once
// A passenger: waits at its pick-up spot, walks to the halted taxi and
// boards, rides, alights at its drop-off line, pays the fare on the way to
// its drop spot. Kinematic body moved by its transform; its moves raise the
// triggers it meets.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

namespace taxi {

class GameCanvasControl;
class IndexControl;
class LastDestinationControl;
class SpriteAnimator;
class TargetWalker;

class ManController : public engine::Behaviour {
public:
    static constexpr int FARE_MIN = 20; // inclusive
    static constexpr int FARE_MAX = 45; // exclusive
    static constexpr int SHORT_BUBBLE_LIMIT = 14;

    ManController();
    ManController(const ManController& other) = default;

    engine::Ref<SpriteAnimator> animator;
    bool walking = false;
    bool PickedByCar = false;
    float speed = 2.0f;
    engine::Ref<IndexControl> ManDropPoint;
    engine::Ref<engine::GameObject> InspireText;             // short bubble template
    engine::Ref<engine::GameObject> LastLocationInspireText; // wide bubble template
    bool hideCalled = false;
    engine::Ref<LastDestinationControl> LDC;
    engine::Ref<TargetWalker> Car;
    std::shared_ptr<engine::Sprite> popUpManSprite;
    engine::Ref<GameCanvasControl> GCC;
    int Index = 0;
    std::vector<std::shared_ptr<engine::Sprite>> _face;

    void Awake() override;
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void walk();
    void walkTowardsDropPoint();
    engine::Routine walkRoutine(engine::Vector3 destination);

    // The destination phrase of the last passenger's bubble.
    std::string DestinationPhrase();
    // The thank-you text for `deliveredCount` passengers delivered, from the
    // stored index (read as 0 when outside the texts); advances the index.
    std::string NextThankYouText(int deliveredCount);

private:
    void OnBoarded();
    void OnDelivered();
    void StopWalking();
    engine::GameObject* MakeBubble(engine::GameObject* bubbleTemplate, engine::Transform* parent,
                                   const std::string& text);

    engine::RoutineHandle walkHandle;
};

} // namespace taxi
