/*
 * Runs a card show in two phases, driven by tween callbacks. DrawRectange sends one card, whose
 * landing calls it again with the next index; past the last index it hands over to MoveRect, which
 * moves the piles together. ListResult carries the piles from one phase to the other. After
 * StopAnimation, Reset must come before another run.
 */
#include "games/solitaire/table/Rectange.h"

#include "engine/core/Transform.h"
#include <algorithm>
#include "engine/lib/Tween.h"
#include "games/solitaire/shell/AudioController.h"
#include "games/solitaire/table/Card.h"
#include "games/solitaire/table/Table.h"

namespace solitaire {

using engine::Vector3;

Rectange::Rectange() {
    PlacePiles();
}

void Rectange::PlacePiles() {
    ListPos = {{Center.x, Center.y + Radius},
               {Center.x + Radius, Center.y},
               {Center.x, Center.y - Radius},
               {Center.x - Radius, Center.y}};
}

// Example: a half window of 3 by 5 and a card of 1 by 1.4 give min(2.5, 4.3) - 0.05 = 2.45, so
// Radius drops from 2.5 to 2.45.
void Rectange::FitWithin(engine::Vector2 halfWindow, engine::Vector2 cardSize) {
    constexpr float MARGIN = 0.05f;
    float fit = std::min(halfWindow.x - cardSize.x * 0.5f, halfWindow.y - cardSize.y * 0.5f) - MARGIN;
    Radius = std::max(0.0f, std::min(RADIUS, fit));
    PlacePiles();
}

void Rectange::Reset() {
    for (auto& list : ListResult)
        list.clear();
    index = 0;
    isDraw = true;
    moving = false;
}

void Rectange::DrawRectange(const CardAt& cards, const std::array<int, 52>& cardvalue) {
    if (!isDraw)
        return;
    if (index < static_cast<int>(cardvalue.size())) {
        Card* at = cards(index);
        Card* card = cards(cardvalue[index]);
        if (!at || !card)
            return;
        int s = at->Value() % 4;
        // The list holds index, not the card that flies: with cardvalue descending, index 0 sends
        // card 51 to pile 0, so the cards of list 0 end up on pile 3.
        ListResult[s].push_back(index);
        engine::Vector2 place = ListPos[s];
        engine::Tween::Move(card->transform(), Vector3(place.x, place.y, -static_cast<float>(index)), TimeMove)
            .SetId(Table::CARD_TWEENS)
            .OnComplete([this, cards, cardvalue] {
                ++index;
                DrawRectange(cards, cardvalue);
            });
        if (AudioController* audio = AudioController::Instance())
            audio->PlaySoundSortCard();
        return;
    }
    MoveRect(cards);
    index = 0;
}

void Rectange::MoveRect(const CardAt& cards) {
    // List 0 goes from pile 3 to 0, list 1 from 2 to 3, list 2 from 1 to 2 and list 3 from 0 to 1.
    static constexpr int PLACE[4] = {0, 3, 2, 1};
    std::size_t n = ListResult[0].size();
    moving = true;
    for (int k = 0; k < 4; ++k)
        for (std::size_t j = 0; j < n && j < ListResult[k].size(); ++j) {
            if (!isDraw)
                return;
            Card* card = cards(ListResult[k][j]);
            if (!card)
                continue;
            engine::Vector2 place = ListPos[PLACE[k]];
            float time = 1.0f + 0.01f * static_cast<float>(j * (j + 1) / 2);
            auto handle =
                engine::Tween::Move(card->transform(), Vector3(place.x, place.y, -static_cast<float>(j)), time)
                    .SetEase(engine::Ease::InOutQuad)
                    .SetId(Table::CARD_TWEENS);
            if (AudioController* audio = AudioController::Instance())
                audio->PlaySoundSortCard();
            // No card flies longer than this one, 1.78 s at j = 12, so its landing ends the show.
            if (k == 3 && j + 1 == n)
                handle.OnComplete([this] {
                    for (auto& list : ListResult)
                        list.clear();
                    moving = false;
                    if (onDone)
                        onDone();
                });
        }
}

} // namespace solitaire
