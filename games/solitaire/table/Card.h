#pragma once
// One card object: shows its face or the chosen back, knows its column and
// index and places itself from them, and forwards the presses of its own
// collider to the move engine while it lies face up.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class BoxCollider2D;
class SpriteRenderer;
class GameObject;
} // namespace engine

namespace solitaire {

class Card : public engine::Behaviour {
public:
    // The card object with its picture, collider and hint border, at scale 1,
    // face down, outside the columns (the prefab).
    static Card* Make(engine::Transform* parent);

    void Awake() override;
    void Start() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

    int Value() const { return m_Value; }
    void SetValue(int value);
    bool isFlip() const { return IsFlip; }
    void SetIsFlip(bool value);
    int Collum() const { return m_Collum; }
    void SetCollum(int value);
    int Index() const { return m_Index; }
    void SetIndex(int value);
    void SetIndexCardFace(int value);
    int IndexCardFace = 0;
    int IndexCardBack = 0;

    void Open() { SetIsFlip(true); }
    void Default() { SetIsFlip(false); }
    void SetCardBack(int index) { IndexCardBack = index; }
    void RefreshPicture();
    void ShowHint();
    void HideHint();
    bool HintShown() const;
    void TurnInteractable(bool on);
    bool Interactable() const;
    void ResetCard();
    // Places the card from its column and index.
    void Place();

    engine::Vector3 Position;
    engine::Ref<engine::SpriteRenderer> Background;
    engine::Ref<engine::BoxCollider2D> m_Box;
    engine::Ref<engine::GameObject> m_Border;

private:
    void UpdatePosition();
    int m_Value = 0;
    int m_Index = -1;
    int m_Collum = 12;
    bool IsFlip = false;
};

} // namespace solitaire
