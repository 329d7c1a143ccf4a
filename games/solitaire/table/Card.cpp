/*
 * Builds a card object, turns its column and index into a place on the table, and hands mouse
 * input to the table's compute object. SetCollum only works out the anchor in Position; the object
 * itself moves when SetIndex calls Place, so the column has to be set before the index. Depth
 * follows from the index alone. The methods that need the Table look it up on each call and cope
 * with there being none.
 */
#include "games/solitaire/table/Card.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "games/solitaire/shell/SoliteGameData.h"
#include "games/solitaire/table/CardArt.h"
#include "games/solitaire/table/Table.h"

namespace solitaire {

using engine::Vector3;
using Data = SoliteGameData;

Card* Card::Make(engine::Transform* parent) {
    engine::GameObject* object = engine::GameObject::Create("Card", parent);
    const CardArt& art = CardArt::Get();
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = art.backs[0];
    auto* box = object->AddComponent<engine::BoxCollider2D>();
    box->SetSize(engine::Vector2(CardArt::WIDTH / 100.0f, CardArt::HEIGHT / 100.0f));
    engine::GameObject* border = engine::GameObject::Create("Border", object->transform());
    // A slightly lower z than the card's own puts the border in front of the picture.
    border->transform()->SetLocalPosition(Vector3(0, 0, -0.01f));
    border->AddComponent<engine::SpriteRenderer>()->sprite = art.border;
    border->SetActive(false);
    // Added last, because Awake looks up the renderer and the collider on this same object.
    Card* card = object->AddComponent<Card>();
    card->m_Border = border;
    return card;
}

void Card::Awake() {
    Background = GetComponent<engine::SpriteRenderer>();
    m_Box = GetComponent<engine::BoxCollider2D>();
}

void Card::Start() {
    // Only a card nothing has placed yet takes the stock's point.
    if (m_Index < 0)
        if (Table* table = Table::GetInstance())
            Position = Vector3(table->compute.GetPositionOrigin().x, table->compute.GetPositionOrigin().y, 0);
}

void Card::SetValue(int value) {
    m_Value = value;
    if (Background)
        Background->sprite = CardArt::Get().faces[value];
}

void Card::SetIsFlip(bool value) {
    IsFlip = value;
    RefreshPicture();
}

void Card::RefreshPicture() {
    if (!Background)
        return;
    const CardArt& art = CardArt::Get();
    // A back index out of range falls back to the first back; m_Value has no such check and must
    // stay within 0 to 51.
    const int back = IndexCardBack >= 0 && IndexCardBack < CardArt::BACKS ? IndexCardBack : 0;
    Background->sprite = IsFlip ? art.faces[m_Value] : art.backs[back];
}

void Card::SetIndexCardFace(int value) {
    IndexCardFace = value;
    if (IsFlip)
        RefreshPicture();
}

void Card::SetCollum(int value) {
    m_Collum = value;
    UpdatePosition();
}

void Card::SetIndex(int value) {
    m_Index = value;
    Place();
}

void Card::UpdatePosition() {
    Table* table = Table::GetInstance();
    if (!table)
        return;
    // From TOTAL_COLLUM upward there is no column anchor, so the draw pile's point is taken
    // instead.
    engine::Vector2 p =
        m_Collum < Data::TOTAL_COLLUM ? table->compute.GetPositionCollum(m_Collum) : table->compute.GetPositionDraw();
    Position = Vector3(p.x, p.y, 0);
}

void Card::Place() {
    engine::Transform* t = transform();
    // Index 3 gives z -3, so later cards lie over earlier ones; a negative index gives z 1, behind
    // index 0.
    float z = -static_cast<float>(m_Index);
    if (m_Index < 0)
        z = 1;
    // Past TOTAL_COLLUM the card keeps its present x and y and only its depth changes; Position is
    // not used.
    if (m_Collum > Data::TOTAL_COLLUM) {
        Vector3 here = t->position();
        t->SetPosition(Vector3(here.x, here.y, z));
        return;
    }
    if (m_Collum < Data::NUMBER_COLLUM) {
        Table* table = Table::GetInstance();
        // The first f cards step down by CARD_RATIO_HEIGHT, the rest by CARD_RATIO. With f = 2,
        // index 4 lies two steps of the first kind plus two of the second below the anchor. Both
        // formulas agree at index f, so the fan has no jump there.
        int f = table ? table->compute.GetCardFlip(m_Collum) : 0;
        float y = Position.y;
        if (m_Index >= 0 && m_Index < f)
            y = Position.y - Data::CARD_RATIO_HEIGHT * static_cast<float>(m_Index);
        else if (m_Index >= 0)
            y = Position.y -
                (Data::CARD_RATIO_HEIGHT * static_cast<float>(f) + Data::CARD_RATIO * static_cast<float>(m_Index - f));
        t->SetPosition(Vector3(Position.x, y, z));
        return;
    }
    t->SetPosition(Vector3(Position.x, Position.y, z));
}

void Card::ShowHint() {
    if (m_Border)
        m_Border->SetActive(true);
}

void Card::HideHint() {
    if (m_Border)
        m_Border->SetActive(false);
}

bool Card::HintShown() const {
    return m_Border && m_Border->activeSelf();
}

void Card::TurnInteractable(bool on) {
    if (m_Box)
        m_Box->SetEnabled(on);
}

bool Card::Interactable() const {
    return m_Box && m_Box->enabled();
}

// The column is set past TOTAL_COLLUM, so Place leaves the card at its x and y and only sends it
// to z 1. Whoever wants it elsewhere has to move it afterwards.
void Card::ResetCard() {
    SetIsFlip(false);
    m_Collum = Data::TOTAL_COLLUM + 1;
    UpdatePosition();
    m_Index = -1;
    Place();
    HideHint();
    transform()->SetLocalScale(Vector3(Data::CARD_SCALE, Data::CARD_SCALE, 1));
}

void Card::OnMouseDown() {
    Table* table = Table::GetInstance();
    // Only the press checks ChiaBai; drags and releases are still passed on while it is set.
    if (!IsFlip || !table || table->ChiaBai)
        return;
    table->compute.HandleOnTouch(m_Collum, m_Index, m_Value, transform()->position());
}

void Card::OnMouseDrag() {
    Table* table = Table::GetInstance();
    engine::Camera* camera = engine::Camera::main();
    if (!IsFlip || !table || !camera)
        return;
    Vector3 world = camera->ScreenToWorldPoint(engine::Input::mousePosition());
    table->compute.HandleOnDrag(engine::Vector2(world.x, world.y), m_Collum, m_Index);
}

void Card::OnMouseUp() {
    Table* table = Table::GetInstance();
    if (!IsFlip || !table)
        return;
    // The release reports where the card itself lies, whereas the drag reports the pointer's world
    // position.
    Vector3 p = transform()->position();
    table->compute.HandleEndDrag(m_Collum, m_Index, m_Value, engine::Vector2(p.x, p.y));
}

} // namespace solitaire
