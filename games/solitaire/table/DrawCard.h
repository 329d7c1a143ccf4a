#pragma once
// The stock and the waste on screen: the stock's own picture and the
// collider that takes taps, the flights of drawn cards, the waste's fan of
// three and the rule that only its top card is playable. The lists are the
// board's (Table::compute.board).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "games/solitaire/shell/SoliteGameData.h"

#include <vector>

namespace engine {
class BoxCollider2D;
class SpriteRenderer;
class GameObject;
} // namespace engine

namespace solitaire {

class DrawCard : public engine::Behaviour {
public:
    static DrawCard* Make(engine::Transform* parent);

    void Awake() override;
    void Start() override;
    void OnMouseDown() override;

    void Draw(SoliteGameData::eModeDraw mode);
    // Lays every stock card face down on the stock's point and enables taps.
    void ResetCardsToStock();
    void SortCardDraw(float duration = 0.2f);
    void SetUpCardDraw();
    void SortListCardDraw() {
        SortCardDraw();
        SetUpCardDraw();
    }
    void EnableDraw(bool on);
    bool DrawEnabled() const;
    void ShowHintDraw();
    void TurnOffShowHint();
    bool HintShown() const;
    void SetCardBack(int index);
    // The stock's picture follows its content: clear over cards, the faint
    // empty mark over none.
    void RefreshPicture();

    engine::Ref<engine::SpriteRenderer> m_SpriteRender;
    engine::Ref<engine::BoxCollider2D> m_Box;
    engine::Ref<engine::GameObject> m_Border;
    int CardBackIndex = 0;
    bool isFirstDrawCard = true;
};

} // namespace solitaire
