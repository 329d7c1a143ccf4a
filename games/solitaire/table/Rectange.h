#pragma once
// The win show: the 52 cards fly one by one into four suit piles around the
// middle of the screen (0.1 s each, kings first), then every pile glides on
// to the next corner clockwise, aces fastest; when the last card arrives a
// new game starts. Stoppable in either phase.
#include "engine/core/Vector2.h"

#include <array>
#include <functional>
#include <vector>

namespace solitaire {

class Card;

class Rectange {
public:
    // The cards by value, and what to do when the show ends.
    using CardAt = std::function<Card*(int value)>;

    Rectange();
    void DrawRectange(const CardAt& cards, const std::array<int, 52>& cardvalue);
    void MoveRect(const CardAt& cards);
    void StopAnimation() { isDraw = false; }
    void Reset();
    // Brings the piles in where a card of `cardSize` at `Radius` would stand
    // partly outside a window of these half sizes (world units, around Center).
    void FitWithin(engine::Vector2 halfWindow, engine::Vector2 cardSize);
    bool Running() const { return isDraw && (index > 0 || moving); }

    std::function<void()> onDone;
    engine::Vector2 Center{0, 0};
    static constexpr float RADIUS = 2.5f;
    float Radius = RADIUS;
    std::vector<engine::Vector2> ListPos;
    int index = 0;
    std::array<std::vector<int>, 4> ListResult;
    bool isDraw = true;
    float TimeMove = 0.1f;

private:
    void PlacePiles();
    bool moving = false;
};

} // namespace solitaire
