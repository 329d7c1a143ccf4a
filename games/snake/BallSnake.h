#pragma once
// The player's chain of balls. The head is steered and pushed upward; every
// frame the other balls are laid out behind it along the path it travelled
// (the trail), a fixed arc length apart. A block hit consumes the head; an
// empty chain ends the play; a continue relaunches where the last head died.
#include "framework/support/SubscriptionSlot.h"
#include "framework/support/game/GameBehaviour.h"

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

#include <vector>

namespace Quarnish {

class Ball;
class Block;

class BallSnake : public GameFramework::GameBehaviour {
public:
    int startBallCount = 5;
    float trailResolution = 0.1f;
    float spacing = 0.75f;

    // Newest first; points[0] is the head.
    std::vector<engine::Vector3> points;
    std::vector<engine::Ref<Ball>> balls;

    static BallSnake* Instance() { return instance.get(); }

    int BallCount() const { return static_cast<int>(balls.size()); }
    Ball* MainBall() const { return mainBall.get(); }
    Block* DeathBlock() const { return deathBlock.get(); }
    const engine::Vector3& DeathPosition() const { return deathPosition; }

    bool CanHit(const Ball* ball) const { return ball && ball == mainBall.get(); }
    // Consumes the head; false for any other ball.
    bool Hit(Ball* ball, Block* block);
    void CreateBalls(int ballCount);
    void CreateBalls() { CreateBalls(startBallCount); }
    void Give(int ballCount) { CreateBalls(ballCount); }
    // A new chain with its head at `position`; balls still in the chain go
    // back to their pool first.
    void LaunchSnake(const engine::Vector3& position);
    void UpdateSnake();

    void LateUpdate() override;

protected:
    void OnLoadGame() override;
    void OnCreated() override;
    void OnCreatedEnd() override;

private:
    void SetMainBall();
    void SetDeathBlock(Block* block);
    void OnContinue();
    void Place(std::size_t k, const engine::Vector3& position);

    static engine::Ref<BallSnake> instance;
    engine::Ref<Ball> mainBall;
    engine::Ref<Block> deathBlock;
    engine::Vector3 deathPosition;
    GameFramework::SubscriptionSlot continueListening;
    GameFramework::SubscriptionSlot deathBlockReturned;
};

} // namespace Quarnish
