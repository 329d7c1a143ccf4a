/*
 * Shows the board that compute holds. The card objects follow it by tweens, whose completion
 * callbacks set column, index and face, save the game and start the next step. Each tween started
 * here carries CARD_TWEENS, so one Kill stops them together. Three things hold input back
 * meanwhile: ChiaBai during a deal, the count kept by BeginBusy and EndBusy, and the cards that
 * BlockClick switches off until EnableClick. playGame and m_CardDraw may be missing, so each use
 * tests for them.
 */
#include "games/solitaire/table/Table.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/lib/Tween.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/store/PlayerPrefs.h"
#include "games/solitaire/shell/AudioController.h"
#include "games/solitaire/shell/PlayGameController.h"
#include "games/solitaire/shell/SoluteSceneManager.h"
#include "games/solitaire/table/Card.h"
#include "games/solitaire/table/CardArt.h"
#include "games/solitaire/table/DealShaping.h"
#include "games/solitaire/table/DrawCard.h"

#include <algorithm>
#include <functional>

namespace solitaire {

using engine::Tween;
using engine::Vector2;
using engine::Vector3;
using Data = SoliteGameData;

engine::Ref<Table> Table::m_Instance;

namespace {
AudioController* Audio() {
    return AudioController::Instance();
}
} // namespace

Table* Table::GetInstance() {
    return m_Instance.get();
}

// Layout comes before InitTable, which asks compute for the column and origin positions.
void Table::Awake() {
    m_Instance = this;
    compute.SetHost(this);
    compute.Layout();
    InitTable();
}

void Table::Start() {
    if (playGame)
        playGame->SetMoveCount(0);
}

// The callbacks hold `this`, so the tweens must not outlive the table.
void Table::OnDestroy() {
    Tween::Kill(CARD_TWEENS);
}

// Cards and slots are created once, guarded by `built`; a further call sets up the same objects
// again.
void Table::InitTable() {
    engine::Vector3 scale(Data::CARD_SCALE, Data::CARD_SCALE, 1);
    if (!built) {
        for (int v = 0; v < Data::NUMBER_CARD; ++v) {
            Card* card = Card::Make(transform());
            card->gameObject()->name = "Card" + std::to_string(v);
            Cards[v] = card;
        }
        for (int c = 0; c < Data::TOTAL_COLLUM; ++c) {
            engine::GameObject* slot = engine::GameObject::Create("Slot" + std::to_string(c), transform());
            slot->AddComponent<engine::SpriteRenderer>()->sprite = CardArt::Get().slot;
            BG[c] = slot;
        }
        built = true;
    }
    for (int v = 0; v < Data::NUMBER_CARD; ++v) {
        Cards[v]->SetIndexCardFace(cardFaceIndex);
        Cards[v]->transform()->SetLocalScale(scale);
    }
    for (int c = 0; c < Data::TOTAL_COLLUM; ++c) {
        Vector2 p = compute.GetPositionCollum(c);
        BG[c]->transform()->SetLocalScale(scale);
        BG[c]->transform()->SetPosition(Vector3(p.x, p.y, 1));
    }
    CardControl(CardValues, Data::eCardControl::Init);
    Restart();
    Vector2 o = compute.GetPositionOrigin();
    for (int v = 0; v < Data::NUMBER_CARD; ++v) {
        Cards[v]->SetValue(v);
        Cards[v]->transform()->SetPosition(Vector3(o.x, o.y, 0));
        Cards[v]->Default();
    }
    InitCardDraw();
    ChangeCardBack(cardBackIndex);
}

void Table::Restart() {
    DealShaping::Restart(CardValues);
    compute.Reset();
    compute.InitData(CardValues);
}

void Table::InitCardDraw() {
    // The deck's first TOTALCARD_INCOLLUM places go to the columns. The rest is the stock, whose
    // indices start again at 0.
    for (int k = Data::TOTALCARD_INCOLLUM; k < Data::NUMBER_CARD; ++k)
        if (Card* card = Cards[CardValues[k]].get())
            card->SetIndex(k - Data::TOTALCARD_INCOLLUM);
    if (m_CardDraw)
        m_CardDraw->RefreshPicture();
}

// The draw stays off and ChiaBai stays true until HandleOndone. The new dealGeneration makes a
// landing callback left from an earlier deal return without effect.
void Table::CHIABAI() {
    ChiaBai = true;
    if (m_CardDraw)
        m_CardDraw->EnableDraw(false);
    ++dealGeneration;
    MoveCardsToCollum(0);
}

void Table::DealLater() {
    // Cancelling first means that a second call starts the 0.6 s again instead of adding a second
    // deal.
    CancelInvoke("Deal");
    Invoke("Deal", 0.6f, [this] { CHIABAI(); });
}

// With 2 cards face down, index 4 lies 2 * CARD_RATIO_HEIGHT + 2 * CARD_RATIO below the column's
// point. Foundation cards share one point, and z = -index puts later cards in front.
Vector3 Table::CollumSpot(int collum, int index) const {
    Vector2 p = compute.GetPositionCollum(collum);
    float y = p.y;
    if (collum < Data::NUMBER_COLLUM) {
        int f = compute.GetCardFlip(collum);
        y = index < f ? p.y - Data::CARD_RATIO_HEIGHT * static_cast<float>(index)
                      : p.y - (Data::CARD_RATIO_HEIGHT * static_cast<float>(f) +
                               Data::CARD_RATIO * static_cast<float>(index - f));
    }
    return Vector3(p.x, y, -static_cast<float>(index));
}

// Deals one column and, when its last card lands, the next. `s` is the deck place of the column's
// first card: if it is 3 for column 2, that column takes places 3 to 5. Each call first flips the
// last card of the column before; the call with 7 does only that, for column 6.
void Table::MoveCardsToCollum(int collum) {
    if (!ChiaBai)
        return;
    int s = DealShaping::SumNumber(collum);
    if (collum > 0)
        AnimationCard(CardValues[s - 1]);
    if (collum >= Data::NUMBER_COLLUM)
        return;
    int generation = dealGeneration;
    for (int k = 0; k <= collum; ++k) {
        int v = CardValues[s + k];
        if (Audio())
            Audio()->PlaySoundSortCard();
        Card* card = Cards[v].get();
        // The time grows with k, from 0.15 s to 0.45 s in column 6, so the others already lie in
        // place when the last card lands and its callback can set up the whole column.
        float t = 0.1f + 0.05f * static_cast<float>(k + 1);
        auto handle =
            Tween::Move(card->transform(), CollumSpot(collum, k), t).SetEase(engine::Ease::InCubic).SetId(CARD_TWEENS);
        if (k == collum)
            handle.OnComplete([this, collum, s, generation] {
                if (generation != dealGeneration || !ChiaBai)
                    return;
                for (int i = 0; i <= collum; ++i) {
                    Card* c = Cards[CardValues[s + i]].get();
                    c->SetCollum(collum);
                    c->SetIndex(i);
                }
                MoveCardsToCollum(collum + 1);
                // At column 6 the call above has started the last flip and returned, so the deal
                // can be closed.
                if (collum == Data::NUMBER_COLLUM - 1)
                    HandleOndone();
            });
    }
}

void Table::HandleOndone() {
    rectange.Reset();
    if (playGame)
        playGame->ActiveUI(true);
    if (m_CardDraw)
        m_CardDraw->EnableDraw(true);
    ChiaBai = false;
    SaveGame();
}

// Squeezes the card to FLAT, changes its picture while it is narrow and widens it again. The face
// is read from the board at that moment, not when the flip starts. EndBusy is called even if the
// card is gone by then, so the busy count stays paired.
void Table::AnimationCard(int value) {
    Card* card = Cards[value].get();
    if (!card)
        return;
    BlockClick();
    BeginBusy();
    engine::Ref<Card> ref = card;
    Tween::ScaleX(card->transform(), FLAT, 0.04f).SetId(CARD_TWEENS).OnComplete([this, ref, value] {
        if (!ref) {
            EndBusy();
            return;
        }
        ref->SetIsFlip(compute.board.faceUp[value]);
        Tween::ScaleX(ref->transform(), Data::CARD_SCALE, 0.04f).SetId(CARD_TWEENS).OnComplete([this] {
            EnableClick();
            SaveGame();
            EndBusy();
        });
    });
}

// Gathers the cards at the origin for a new deal without starting one. Tweens and a waiting deal
// are stopped first, since their callbacks would otherwise work on the new board. The busy count
// is cleared by hand because the matching EndBusy calls sit in those callbacks.
void Table::ResetTable() {
    Tween::Kill(CARD_TWEENS);
    ClearBusy();
    HideHint();
    ChiaBai = false;
    isDrag = false;
    Result.clear();
    ListCardFlip.clear();
    CancelInvoke("Deal");
    if (m_CardDraw)
        m_CardDraw->EnableDraw(false);
    Vector2 o = compute.GetPositionOrigin();
    compute.Reset();
    Restart();
    rectange.Reset();
    for (int v = 0; v < Data::NUMBER_CARD; ++v) {
        Card* card = Cards[v].get();
        card->transform()->SetLocalScale(Vector3(Data::CARD_SCALE, Data::CARD_SCALE, 1));
        auto handle = Tween::Move(card->transform(), Vector3(o.x, o.y, 0), 0.1f).SetId(CARD_TWEENS);
        // All cards fly 0.1 s, so one callback on the last serves the whole pack. InitCardDraw
        // follows the ResetCard loop so that its stock indices are the ones that stay.
        if (v == Data::NUMBER_CARD - 1)
            handle.OnComplete([this] {
                for (auto& c : Cards) {
                    c->ResetCard();
                    c->TurnInteractable(true);
                }
                InitCardDraw();
            });
    }
}

void Table::ChangeCardBack(int index) {
    cardBackIndex = index;
    for (auto& card : Cards)
        if (card) {
            card->SetCardBack(index);
            card->RefreshPicture();
        }
    if (m_CardDraw)
        m_CardDraw->SetCardBack(index);
}

void Table::ChangeCardFace(int index) {
    cardFaceIndex = index;
    for (auto& card : Cards)
        if (card)
            card->SetIndexCardFace(index);
}

void Table::SaveGame() {
    // -1 marks a game without a level and is stored unless the manager is in Arcade mode.
    int level = -1;
    SoluteSceneManager* manager = SoluteSceneManager::instance.get();
    if (manager && manager->m_GameMode == SoluteSceneManager::GameMode::Arcade)
        level = manager->CurrentLevel;
    int time = playGame ? playGame->Time() : 0;
    int moves = playGame ? playGame->MoveCount() : 0;
    engine::PlayerPrefs::SetString(DATA_GAME, SavedGame::Write(level, CardValues, compute.board, time, moves));
}

// Puts one card where the board has it. Stock and waste cards both get column 12, outside the 0 to
// 10 that BlockClick looks for. Waste cards are all laid on the draw point; LoadDataGame then has
// SortCardDraw arrange them.
void Table::PlaceFromBoard(int value) {
    Card* card = Cards[value].get();
    const Board& board = compute.board;
    int collum = board.CollumOf(value);
    card->SetIsFlip(board.faceUp[value]);
    if (collum < Data::TOTAL_COLLUM) {
        card->SetCollum(collum);
        card->SetIndex(board.cardIndex[value]);
        return;
    }
    card->SetCollum(Data::TOTAL_COLLUM + 1);
    if (std::find(board.stock.begin(), board.stock.end(), value) != board.stock.end()) {
        Vector2 o = compute.GetPositionOrigin();
        card->transform()->SetPosition(Vector3(o.x, o.y, 0));
    } else {
        Vector2 d = compute.GetPositionDraw();
        card->transform()->SetPosition(Vector3(d.x, d.y, 0));
    }
    card->SetIndex(board.cardIndex[value]);
}

// Expects data that SavedGame::Read has accepted. The board is loaded before the cards are placed,
// since PlaceFromBoard reads places and faces from it.
void Table::LoadDataGame(const SavedGame::Data& data) {
    Tween::Kill(CARD_TWEENS);
    ClearBusy();
    CancelInvoke("Deal");
    CardValues = data.deck;
    compute.LoadBoard(data.board);
    if (playGame) {
        playGame->SetTime(data.time);
        playGame->SetMoveCount(data.moves);
    }
    for (int v = 0; v < Data::NUMBER_CARD; ++v) {
        Cards[v]->transform()->SetLocalScale(Vector3(Data::CARD_SCALE, Data::CARD_SCALE, 1));
        Cards[v]->HideHint();
        PlaceFromBoard(v);
        Cards[v]->TurnInteractable(data.collider[v]);
    }
    if (m_CardDraw) {
        m_CardDraw->SortCardDraw(0);
        m_CardDraw->SetUpCardDraw();
        m_CardDraw->EnableDraw(true);
        m_CardDraw->RefreshPicture();
    }
    // Mode 1 draws one card and any other mode three. Without a manager MODEDRAW keeps its value.
    if (SoluteSceneManager* manager = SoluteSceneManager::instance.get())
        Data::MODEDRAW = manager->GetGameMode() == 1 ? Data::eModeDraw::OneCard : Data::eModeDraw::ThreeCard;
    if (playGame)
        playGame->ActiveUI(true);
    ChiaBai = false;
}

void Table::HandleUndo() {
    // Undo waits until card moves, flips and draws have landed.
    if (Busy() || ChiaBai || compute.IsLocked() || compute.IsDragging())
        return;
    compute.Undo();
}

// Expects the board to be taken back already: the spots, the faces and the waste are read from it.
// `cardflip` is the card to flip back, or negative for none.
void Table::Undo(const SoluteUndo& undo, int cardflip, bool isFlip) {
    if (isFlip && cardflip >= 0) {
        engine::Ref<Card> ref = Cards[cardflip];
        Tween::ScaleX(ref->transform(), FLAT, 0.04f).SetId(CARD_TWEENS).OnComplete([ref] {
            if (!ref)
                return;
            ref->Default();
            Tween::ScaleX(ref->transform(), Data::CARD_SCALE, 0.04f).SetId(CARD_TWEENS);
        });
    }
    std::vector<int> cards = undo.ListCard;
    if (undo.Collum < Data::TOTAL_COLLUM) {
        for (std::size_t i = 0; i < cards.size(); ++i) {
            BeginBusy();
            // Index is the place of the group's first card: with Index 4, three cards go back to
            // 4, 5 and 6.
            Vector3 spot = CollumSpot(undo.Collum, undo.Index + static_cast<int>(i));
            Card* card = Cards[cards[i]].get();
            card->transform()->SetPosition(
                Vector3(card->transform()->position().x, card->transform()->position().y, -Data::DEPT - i));
            auto handle = Tween::Move(card->transform(), spot, Data::TIME_MOVEDRAW).SetId(CARD_TWEENS);
            handle.OnComplete([this, cards, i] {
                for (int v : cards)
                    PlaceFromBoard(v);
                // Each landing places the whole group, but only the last card saves, so the game
                // is stored once per undo.
                if (i + 1 == cards.size())
                    SaveGame();
                EndBusy();
            });
        }
        return;
    }
    // The draw pile's records.
    if (undo.Index == SoluteUndo::RECYCLE) {
        // The cards are opened where they are; SortCardDraw below arranges them.
        for (int v : compute.board.waste)
            Cards[v]->Open();
        SaveGame();
    } else if (undo.CollumDes == Data::TOTAL_COLLUM) {
        // The cards of a draw fly back to the stock. The busy count holds further undos until they
        // land, while the save need not wait, as the board already holds the result.
        Vector2 o = compute.GetPositionOrigin();
        for (std::size_t i = 0; i < cards.size(); ++i) {
            BeginBusy();
            engine::Ref<Card> ref = Cards[cards[i]];
            Tween::Move(ref->transform(), Vector3(o.x, o.y, 0), Data::TIME_MOVEDRAW)
                .SetId(CARD_TWEENS)
                .OnComplete([this, ref] {
                    if (ref)
                        ref->Default();
                    EndBusy();
                });
        }
        SaveGame();
    } else {
        // What remains is a waste card that was played: it gets its old index, and SortCardDraw
        // below arranges the waste with it.
        for (int v : cards) {
            Card* card = Cards[v].get();
            card->SetCollum(Data::TOTAL_COLLUM + 1);
            card->SetIndex(undo.Index);
        }
        SaveGame();
    }
    if (m_CardDraw) {
        m_CardDraw->SortCardDraw(Data::TIME_MOVEDRAW);
        m_CardDraw->SetUpCardDraw();
        m_CardDraw->RefreshPicture();
    }
}

void Table::ShowHint() {
    if (compute.IsLocked() || ChiaBai)
        return;
    if (playGame)
        playGame->ActiveHintButton(false);
    std::vector<Hint> hints = compute.HandleCheckHint();
    if (hints.empty())
        ShowHintDraw();
    ShowAllHint(std::move(hints), 0);
}

// Plays one hint at a time: the cards fly to the target and jump back, and the callback calls this
// again with index + 1. Past the last hint the button and the clicks come back.
void Table::ShowAllHint(std::vector<Hint> hints, int index) {
    int n = static_cast<int>(hints.size());
    if (n == 0) {
        if (compute.CheckLose()) {
            if (playGame)
                playGame->ShowLose();
            BlockAllCard();
        } else {
            ShowHintDraw();
        }
    }
    if (index < n) {
        BlockClick();
        if (Audio())
            Audio()->PlayShowHint(true);
        const Hint& h = hints[index];
        // Only the first target of a hint is shown, so ListDes must not be empty.
        int d = h.ListDes[0];
        int m = static_cast<int>(h.ListCard.size());
        // The old positions are shared with the callback, which runs after this function has
        // returned.
        auto remembered = std::make_shared<std::vector<Vector3>>();
        for (int k = 0; k < m; ++k) {
            Card* card = Cards[h.ListCard[k]].get();
            card->ShowHint();
            Vector3 here = card->transform()->position();
            remembered->push_back(here);
            card->transform()->SetPosition(Vector3(here.x, here.y, 10 - Data::DEPT - static_cast<float>(k)));
            Vector2 p = compute.GetPositionCollum(d);
            float y = p.y;
            if (d < Data::NUMBER_COLLUM) {
                // The board does not change for a hint, so the place is counted on from the
                // column's end: with 5 cards, 2 of them face down, the first card goes 2 *
                // CARD_RATIO_HEIGHT + 3 * CARD_RATIO down.
                int f = compute.GetCardFlip(d);
                int l = compute.GetLenghtCollum(d);
                y -= Data::CARD_RATIO_HEIGHT * static_cast<float>(f) + Data::CARD_RATIO * static_cast<float>(k + l - f);
            }
            auto handle =
                Tween::Move(card->transform(), Vector3(p.x, y, -static_cast<float>(k + 28)), 0.7f).SetId(CARD_TWEENS);
            m_Hint = {h.ListCard[k]};
            if (k == m - 1)
                handle.OnComplete([this, hints, index, remembered] {
                    const Hint& shown = hints[index];
                    for (std::size_t j = 0; j < shown.ListCard.size(); ++j) {
                        Card* c = Cards[shown.ListCard[j]].get();
                        c->transform()->SetPosition((*remembered)[j]);
                        c->HideHint();
                    }
                    ShowAllHint(hints, index + 1);
                });
        }
        return;
    }
    if (playGame)
        playGame->ActiveHintButton(true);
    EnableClick();
}

void Table::HideHint() {
    if (m_CardDraw)
        m_CardDraw->TurnOffShowHint();
    for (int v : m_Hint)
        if (Cards[v])
            Cards[v]->HideHint();
    m_Hint.clear();
}

void Table::ShowHintDraw() {
    if (m_CardDraw)
        m_CardDraw->ShowHintDraw();
}

// Sends the cards of waste, stock and tableau to the foundations. The list is gathered before the
// piles are cleared. Sorting by value puts low ranks first, so each foundation grows in rank
// order.
void Table::RunAutoWin() {
    std::vector<int> suits = compute.GetListAttributeDesCollum();
    EnableClick();
    Board& board = compute.board;
    std::vector<int> list = board.waste;
    list.insert(list.end(), board.stock.begin(), board.stock.end());
    std::vector<int> tableau = compute.GetListCardAutoWin();
    list.insert(list.end(), tableau.begin(), tableau.end());
    std::sort(list.begin(), list.end());
    // The board follows the cards onto the foundations, so it stays whole.
    board.stock.clear();
    board.waste.clear();
    compute.ClearNumberCollums();
    board.cardFlip = {};
    float t = Data::TIME_MOVEDRAW;
    for (int v : list) {
        // Each card flies 0.02 s longer than the one before, so they land one by one in sorted
        // order although they all start together.
        t += 0.02f;
        int foundation = 0;
        for (int j = 0; j < Data::DESTINATION; ++j)
            if (suits[j] == Board::Suit(v)) {
                foundation = j;
                break;
            }
        int collum = Data::NUMBER_COLLUM + foundation;
        // Taken before push_back, the size equals the number of cards below this one.
        board.cardIndex[v] = static_cast<int>(board.collums[collum].size());
        board.collums[collum].push_back(v);
        board.faceUp[v] = true;
        Card* card = Cards[v].get();
        card->Open();
        if (Audio())
            Audio()->PlaySoundSortCard();
        Vector2 p = compute.GetPositionCollum(collum);
        Tween::Move(card->transform(), Vector3(p.x, p.y, -0.25f * static_cast<float>(v)), t).SetId(CARD_TWEENS);
    }
    board.UpdateAllCollum();
    // The lock makes HandleUndo, ShowHint and DrawCard refuse from here on, while the cards are
    // still flying.
    compute.SetLocked(true);
    if (m_CardDraw) {
        m_CardDraw->EnableDraw(false);
        m_CardDraw->RefreshPicture();
    }
}

void Table::ShowAnimationWIn() {
    isShowAnimation = true;
    // The dealt order is lost here. The show needs 51 down to 0, as Rectange matches its lists to
    // the piles by that order.
    std::sort(CardValues.begin(), CardValues.end(), std::greater<int>());
    if (playGame)
        playGame->EnableNewGame();
    rectange.onDone = [this] {
        if (playGame)
            playGame->NewGame();
    };
    // One world unit per 100 pixels, the window's centre at the origin.
    rectange.FitWithin(engine::Vector2(Data::SCREEN_WIDTH, Data::SCREEN_HEIGHT) / 200.0f,
                       engine::Vector2(Data::CARD_WIDTH, Data::CARD_HEIGHT));
    rectange.DrawRectange([this](int v) { return v >= 0 && v < Data::NUMBER_CARD ? Cards[v].get() : nullptr; },
                          CardValues);
}

// A card in flight still lands, but the next one does not start. The show cannot run again before
// rectange.Reset, which ResetTable and HandleOndone call.
void Table::StopAnimation() {
    isShowAnimation = false;
    rectange.StopAnimation();
}

void Table::EnablekAllCard() {
    for (auto& card : Cards)
        card->TurnInteractable(true);
    // The loop also switches on waste cards below the top, so SetUpCardDraw has to follow it.
    if (m_CardDraw) {
        m_CardDraw->EnableDraw(true);
        m_CardDraw->SetUpCardDraw();
    }
}

// Switches off the face-up column cards and the waste's top and notes them for EnableClick;
// face-down and lower waste cards are left as they are. Calls may pile up, as in ShowAllHint: a
// card is then noted more than once, and a single EnableClick restores them all.
void Table::BlockClick() {
    for (auto& card : Cards)
        if (card->isFlip() && card->Collum() < Data::TOTAL_COLLUM) {
            card->TurnInteractable(false);
            ListCardFlip.push_back(card->Value());
        }
    if (!compute.board.waste.empty()) {
        int top = compute.board.waste.back();
        Cards[top]->TurnInteractable(false);
        ListCardFlip.push_back(top);
    }
    if (m_CardDraw)
        m_CardDraw->EnableDraw(false);
}

void Table::EnableClick() {
    for (int v : ListCardFlip)
        Cards[v]->TurnInteractable(true);
    ListCardFlip.clear();
    if (m_CardDraw)
        m_CardDraw->EnableDraw(true);
}

// Unlike BlockClick this notes nothing in ListCardFlip, so a later EnableClick has no record of
// these cards; EnablekAllCard switches them on again.
void Table::BlockAllCard() {
    for (auto& card : Cards)
        card->TurnInteractable(false);
    if (m_CardDraw)
        m_CardDraw->EnableDraw(false);
}

void Table::DrawCard() {
    if (compute.IsLocked() || ChiaBai || !m_CardDraw)
        return;
    HideHint();
    m_CardDraw->Draw(Data::MODEDRAW);
}

void Table::StartTimeCount() {
    if (playGame)
        playGame->StartTimeCount();
}

void Table::AddMoveCount(int delta) {
    if (playGame)
        playGame->SetMoveCount(playGame->MoveCount() + delta);
}

// The first call of a drag lifts the group to -DEPT, one step of z per card; later calls keep that
// z and change only x and y. isDrag tells the two apart.
void Table::DragCard(const Vector2& position, const std::vector<int>& group) {
    Result = group;
    for (std::size_t k = 0; k < group.size(); ++k) {
        Card* card = Cards[group[k]].get();
        float z = isDrag ? card->transform()->position().z : -Data::DEPT - static_cast<float>(k);
        card->transform()->SetPosition(Vector3(position.x, position.y - Data::CARD_RATIO * static_cast<float>(k), z));
    }
    isDrag = true;
}

// The group must not be empty, since EndBusy is reached only through the last card's callback.
// That card flies longest, 0.106 s if it is the 13th, so the others have landed by then.
void Table::MoveCardResultToCollum(const Vector3& position, int collum, int index, int cardflip, int value,
                                   const std::vector<int>& group) {
    BlockClick();
    BeginBusy();
    Result = group;
    for (std::size_t k = 0; k < group.size(); ++k) {
        Card* card = Cards[group[k]].get();
        float t = 0.08f + 0.002f * static_cast<float>(k + 1);
        Vector3 spot = CollumSpot(collum, index + static_cast<int>(k));
        Vector3 here = card->transform()->position();
        card->transform()->SetPosition(Vector3(here.x, here.y, -Data::DEPT - static_cast<float>(k)));
        auto handle = Tween::Move(card->transform(), Vector3(spot.x, spot.y, -Data::DEPT - static_cast<float>(k)), t)
                          .SetId(CARD_TWEENS);
        if (Audio())
            Audio()->PlaySoundSortCard();
        if (k + 1 == group.size())
            handle.OnComplete([this, collum, index, cardflip, value, group] {
                SetAttributeCardResult(collum, index, cardflip, value, group);
            });
    }
}

// Finishes a move once its cards have landed. AnimationCard raises the busy count for the flip
// before EndBusy lowers it for the move, so HandleUndo finds no gap between the two.
void Table::SetAttributeCardResult(int collum, int index, int cardflip, int value, const std::vector<int>& group) {
    for (std::size_t k = 0; k < group.size(); ++k) {
        Card* card = Cards[group[k]].get();
        card->SetCollum(collum);
        card->SetIndex(index + static_cast<int>(k));
    }
    if (m_CardDraw) {
        m_CardDraw->SortCardDraw();
        m_CardDraw->SetUpCardDraw();
    }
    if (cardflip >= 0)
        AnimationCard(cardflip);
    SaveGame();
    EnableClick();
    Result.clear();
    isDrag = false;
    EndBusy();
}

// The cards jump back without a tween. Column cards also get their index again, index + k; a waste
// card is only set to the position.
void Table::ReturnCards(const Vector3& position, int index, int collum, const std::vector<int>& group) {
    for (std::size_t k = 0; k < group.size(); ++k) {
        Card* card = Cards[group[k]].get();
        card->transform()->SetPosition(position);
        if (collum < Data::TOTAL_COLLUM)
            card->SetIndex(index + static_cast<int>(k));
        if (Audio())
            Audio()->PlaySoundWrong();
    }
    Result.clear();
    isDrag = false;
}

void Table::ShowWin() {
    if (playGame)
        playGame->ShowWin();
    BlockAllCard();
}

// BlockClick notes the cards it switches off, so the EnableClick in RunAutoWin can give them back.
void Table::ShowAutoWin() {
    if (playGame)
        playGame->ShowAutoWin();
    BlockClick();
}

} // namespace solitaire
