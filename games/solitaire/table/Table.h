#pragma once
// The card table: the 52 card objects, the slot pictures, the deck order,
// the animated deal, and the animations of moves, flips, undos, hints and
// the auto-win play-out. It owns the move engine and shows what it decides;
// it blocks card input around animations and saves the game after every
// change of the board.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "games/solitaire/rules/Compute.h"
#include "games/solitaire/rules/ComputeHost.h"
#include "games/solitaire/table/CardControl.h"
#include "games/solitaire/table/Rectange.h"
#include "games/solitaire/table/SavedGame.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace solitaire {

class Card;
class DrawCard;
class PlayGameController;

class Table : public engine::Behaviour, public ComputeHost {
public:
    // Card tweens carry this id: they are killed by it, never all tweens.
    static inline const std::string CARD_TWEENS = "SolitaireCards";
    static inline const std::string DATA_GAME = "DATA_GAME_KLONDIKE";
    // A flip squeezes a card to this x scale (not 0, which leaves its collider without area).
    static constexpr float FLAT = 0.02f;

    static Table* GetInstance();
    static engine::Ref<Table> m_Instance;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void InitTable();
    void Restart();
    void CHIABAI();
    void HandleOndone();
    void ResetTable();
    // Deals 0.6 seconds from now, replacing a deal start still pending.
    void DealLater();
    void AnimationCard(int value);
    void InitCardDraw();
    void ChangeCardBack(int index);
    void ChangeCardFace(int index);

    void SaveGame();
    // Restores a validated saved game.
    void LoadDataGame(const SavedGame::Data& data);

    void HandleUndo();
    void ShowHint();
    void HideHint() override;
    void ShowHintDraw();
    void RunAutoWin();
    void ShowAnimationWIn();
    void StopAnimation();
    void EnablekAllCard();
    void BlockClick();
    void EnableClick();
    void BlockAllCard();
    // The stock tap.
    void DrawCard();

    // ComputeHost.
    void StartTimeCount() override;
    void AddMoveCount(int delta) override;
    void DragCard(const engine::Vector2& position, const std::vector<int>& group) override;
    void MoveCardResultToCollum(const engine::Vector3& position, int collum, int index, int cardflip, int value,
                                const std::vector<int>& group) override;
    void ReturnCards(const engine::Vector3& position, int index, int collum, const std::vector<int>& group) override;
    void Undo(const SoluteUndo& undo, int cardflip, bool isFlip) override;
    void ShowWin() override;
    void ShowAutoWin() override;

    // Card animations under way (moves, flips, draws): undo waits for none.
    void BeginBusy() { ++busy; }
    void EndBusy() {
        if (busy > 0)
            --busy;
    }
    void ClearBusy() { busy = 0; }
    // How many deals have started since the scene began.
    int DealCount() const { return dealGeneration; }
    bool Busy() const { return busy > 0; }
    // Puts card v where the board says, with its face state.
    void PlaceFromBoard(int value);

    Compute compute;
    std::array<engine::Ref<Card>, SoliteGameData::NUMBER_CARD> Cards;
    std::array<engine::Ref<engine::GameObject>, SoliteGameData::TOTAL_COLLUM> BG;
    engine::Ref<solitaire::DrawCard> m_CardDraw;
    engine::Ref<PlayGameController> playGame;
    Deck CardValues{};
    std::vector<int> Result;
    bool isDrag = false;
    std::vector<int> m_Hint;
    std::vector<int> ListCardFlip;
    Rectange rectange;
    bool isShowAnimation = false;
    bool ChiaBai = false;
    int cardBackIndex = 0;
    int cardFaceIndex = 0;

private:
    void MoveCardsToCollum(int collum);
    void SetAttributeCardResult(int collum, int index, int cardflip, int value, const std::vector<int>& group);
    void ShowAllHint(std::vector<Hint> hints, int index);
    engine::Vector3 CollumSpot(int collum, int index) const;
    int busy = 0;
    int dealGeneration = 0;
    bool built = false;
};

} // namespace solitaire
