/*
 * Runs the stock pile: a tap goes to the table, and Draw asks the table's compute object which
 * cards leave the stock, then animates them to the waste. When that answer is a recycle,
 * ResetCardsToStock puts the cards back instead. The board lists are the truth, and the card
 * objects are arranged to match them afterwards. Animations share the id CARD_TWEENS and mark the
 * table busy until they end, so stopping them also means clearing those marks.
 */
#include "games/solitaire/table/DrawCard.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/lib/Tween.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "games/solitaire/shell/AudioController.h"
#include "games/solitaire/table/Card.h"
#include "games/solitaire/table/CardArt.h"
#include "games/solitaire/table/Table.h"

namespace solitaire {

using engine::Vector3;
using Data = SoliteGameData;

DrawCard* DrawCard::Make(engine::Transform* parent) {
    engine::GameObject* object = engine::GameObject::Create("Stock", parent);
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = CardArt::Get().emptyStock;
    auto* box = object->AddComponent<engine::BoxCollider2D>();
    box->SetSize(engine::Vector2(CardArt::WIDTH / 100.0f, CardArt::HEIGHT / 100.0f));
    engine::GameObject* border = engine::GameObject::Create("StockBorder", object->transform());
    border->transform()->SetLocalPosition(Vector3(0, 0, -0.01f));
    border->AddComponent<engine::SpriteRenderer>()->sprite = CardArt::Get().border;
    border->SetActive(false);
    // Comes after the renderer and the collider, which Awake fetches from this object.
    DrawCard* draw = object->AddComponent<DrawCard>();
    draw->m_Border = border;
    return draw;
}

void DrawCard::Awake() {
    m_SpriteRender = GetComponent<engine::SpriteRenderer>();
    m_Box = GetComponent<engine::BoxCollider2D>();
}

void DrawCard::Start() {
    Table* table = Table::GetInstance();
    transform()->SetLocalScale(Vector3(Data::CARD_SCALE, Data::CARD_SCALE, 1));
    if (table) {
        engine::Vector2 p = table->compute.GetPositionOrigin();
        transform()->SetPosition(Vector3(p.x, p.y, 1 - Data::DEPT));
    }
    // Runs even without a table, in which case the pile is shown as empty.
    RefreshPicture();
}

void DrawCard::OnMouseDown() {
    // The tap does not call Draw directly, because Draw needs a mode that this object does not
    // hold.
    if (Table* table = Table::GetInstance())
        table->DrawCard();
}

void DrawCard::Draw(Data::eModeDraw mode) {
    Table* table = Table::GetInstance();
    if (!table)
        return;
    Board& board = table->compute.board;
    isFirstDrawCard = false;
    TurnOffShowHint();
    // Blocks further taps while cards travel. The single-card animation lasts 0.2 + 0.05 + 0.05 =
    // 0.3 seconds, so the collider returns at 0.4, after it has ended.
    EnableDraw(false);
    Invoke("EnableDraw", 0.4f, [this] { EnableDraw(true); });
    // Read before Compute::Draw, because the depths below count from the stock as it stood before
    // this draw.
    int n = static_cast<int>(board.stock.size());
    Compute::DrawResult result = table->compute.Draw(mode);
    if (result.recycle) {
        // The delayed switch-on is dropped because ResetCardsToStock enables the pile itself. A
        // recycle returns before any move is added here.
        CancelInvoke("EnableDraw");
        EnableDraw(false);
        ResetCardsToStock();
        table->SaveGame();
        RefreshPicture();
        return;
    }
    engine::Vector2 d = table->compute.GetPositionDraw();
    // Goes by the number of cards received, not by the mode: a draw that yields fewer than three
    // takes the turning animation below. Either way one move is counted, here or at the end.
    bool three = result.cards.size() == 3;
    if (!three)
        table->AddMoveCount(1);
    for (std::size_t k = 0; k < result.cards.size(); ++k) {
        int v = result.cards[k];
        Card* card = table->Cards[v].get();
        if (!card)
            continue;
        // With 24 cards in the stock the first card has position 23 and z -1, the next 22 and z
        // -2, so each later card lands on top of the one before.
        int position = n - 1 - static_cast<int>(k);
        // One mark per card; every way through the callbacks below, including those for a vanished
        // card, must reach EndBusy once.
        table->BeginBusy();
        // The callbacks run later, so they hold a Ref and test it before touching the card.
        engine::Ref<Card> ref = card;
        if (three) {
            card->Open();
            engine::Tween::Move(card->transform(), Vector3(d.x, d.y, -(24.0f - position)), 0.1f)
                .SetEase(engine::Ease::InCubic)
                .SetId(Table::CARD_TWEENS)
                .OnComplete([table] { table->EndBusy(); });
        } else {
            card->Default();
            engine::Tween::Move(card->transform(), Vector3(d.x, d.y, -(24.0f - position)), 0.2f)
                .SetEase(engine::Ease::InCubic)
                .SetId(Table::CARD_TWEENS)
                .OnComplete([ref, table] {
                    if (!ref) {
                        table->EndBusy();
                        return;
                    }
                    // The turn is faked by squeezing the card to FLAT, swapping the picture while
                    // it is narrow, and widening it again.
                    engine::Tween::ScaleX(ref->transform(), Table::FLAT, 0.05f)
                        .SetId(Table::CARD_TWEENS)
                        .OnComplete([ref, table] {
                            if (!ref) {
                                table->EndBusy();
                                return;
                            }
                            ref->Open();
                            engine::Tween::ScaleX(ref->transform(), Data::CARD_SCALE, 0.05f)
                                .SetId(Table::CARD_TWEENS)
                                .OnComplete([table] { table->EndBusy(); });
                        });
                });
        }
        if (three || mode == Data::eModeDraw::OneCard)
            if (AudioController* audio = AudioController::Instance())
                audio->PlaySoundSortCard();
    }
    table->SaveGame();
    SortCardDraw();
    SetUpCardDraw();
    // Follows the draw so that the empty mark appears as soon as the last card has left.
    RefreshPicture();
    if (three)
        table->AddMoveCount(1);
}

void DrawCard::ResetCardsToStock() {
    Table* table = Table::GetInstance();
    if (!table)
        return;
    // Kill and ClearBusy belong together: the marks were to be lifted by the callbacks of these
    // very tweens.
    engine::Tween::Kill(Table::CARD_TWEENS);
    table->ClearBusy();
    engine::Vector2 o = table->compute.GetPositionOrigin();
    for (int v : table->compute.board.stock)
        if (Card* card = table->Cards[v].get()) {
            card->Default();
            // A turn stopped halfway would otherwise leave the card squeezed in x.
            card->transform()->SetLocalScale(Vector3(Data::CARD_SCALE, Data::CARD_SCALE, 1));
            card->transform()->SetPosition(Vector3(o.x, o.y, 0));
        }
    EnableDraw(true);
}

void DrawCard::SortCardDraw(float duration) {
    Table* table = Table::GetInstance();
    if (!table)
        return;
    const std::vector<int>& waste = table->compute.board.waste;
    int m = static_cast<int>(waste.size());
    engine::Vector2 d = table->compute.GetPositionDraw();
    float r = Data::CARDDRAW_RATIO;
    // The last card lies on the draw point and the two before it one and two steps to the left;
    // older ones share the two-step place. With five cards the offsets are 2r, 2r, 2r, r and 0.
    for (int i = 0; i < m; ++i) {
        Card* card = table->Cards[waste[i]].get();
        if (!card)
            continue;
        float x = d.x;
        float z = -static_cast<float>(i);
        // A lone card takes its depth from its own index, not from its place in the waste.
        if (m == 1)
            z = -static_cast<float>(card->Index());
        else if (m <= 3)
            x = d.x - r * static_cast<float>(m - 1 - i);
        else
            x = d.x - r * static_cast<float>(std::min(2, m - 1 - i));
        Vector3 target(x, d.y, z);
        if (duration <= 0)
            card->transform()->SetPosition(target);
        else
            engine::Tween::Move(card->transform(), target, duration).SetId(Table::CARD_TWEENS);
    }
}

void DrawCard::SetUpCardDraw() {
    Table* table = Table::GetInstance();
    if (!table)
        return;
    const std::vector<int>& waste = table->compute.board.waste;
    // Only the last waste card keeps its collider on, so the cards fanned out beneath it cannot be
    // picked up.
    for (std::size_t i = 0; i < waste.size(); ++i)
        if (Card* card = table->Cards[waste[i]].get())
            card->TurnInteractable(i + 1 == waste.size());
}

void DrawCard::EnableDraw(bool on) {
    if (m_Box)
        m_Box->SetEnabled(on);
}

bool DrawCard::DrawEnabled() const {
    return m_Box && m_Box->enabled();
}

void DrawCard::ShowHintDraw() {
    if (m_Border)
        m_Border->SetActive(true);
}

void DrawCard::TurnOffShowHint() {
    if (m_Border)
        m_Border->SetActive(false);
}

bool DrawCard::HintShown() const {
    return m_Border && m_Border->activeSelf();
}

void DrawCard::SetCardBack(int index) {
    CardBackIndex = index;
    RefreshPicture();
}

void DrawCard::RefreshPicture() {
    Table* table = Table::GetInstance();
    if (!m_SpriteRender)
        return;
    // While the stock holds cards the mark is fully transparent, yet the object stays active, so
    // its collider can still take the tap.
    bool empty = !table || table->compute.board.stock.empty();
    m_SpriteRender->sprite = CardArt::Get().emptyStock;
    m_SpriteRender->color = engine::Color(1, 1, 1, empty ? 0.35f : 0.0f);
}

} // namespace solitaire
