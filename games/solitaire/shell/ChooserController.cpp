/*
 * Keeps one item of a picture grid marked and remembers its index under key. Start restores the
 * mark from the stored value; a press moves it, stores the index and passes it to apply. The
 * origin flag received by Show is handed back to the settings panel on Back, so that panel still
 * knows which screen opened it.
 */
#include "games/solitaire/shell/ChooserController.h"

#include "engine/core/GameObject.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "games/solitaire/shell/AudioController.h"
#include "games/solitaire/shell/ChooserItem.h"
#include "games/solitaire/shell/MainSettingController.h"
#include "games/solitaire/shell/SolitairePanel.h"

namespace solitaire {

void ChooserController::Start() {
    MarkStored();
}

void ChooserController::MarkStored() {
    marked = engine::PlayerPrefs::GetInt(key);
    // Compares positions in the list with the stored index, so each item's IndexCard must equal
    // its position. An index outside the list leaves all marks off.
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i] && items[i]->BlockCard)
            items[i]->BlockCard->SetActive(static_cast<int>(i) == marked);
}

void ChooserController::Show(bool isplaygame) {
    IsPlayGame = isplaygame;
    SolitairePanel::Show(group.get(), transform());
}

void ChooserController::Hide() {
    SolitairePanel::Hide(group.get(), transform());
}

bool ChooserController::InView() const {
    return SolitairePanel::InView(group.get());
}

void ChooserController::OnCardBackClick(engine::GameObject* item) {
    if (AudioController* audio = AudioController::Instance())
        audio->PlayButton(true);
    ChooserItem* chosen = item ? item->GetComponent<ChooserItem>() : nullptr;
    if (!chosen)
        return;
    // The old mark goes off before the new one goes on; in the other order, pressing the marked
    // item again would leave it unmarked.
    if (marked >= 0 && marked < static_cast<int>(items.size()) && items[marked] && items[marked]->BlockCard)
        items[marked]->BlockCard->SetActive(false);
    if (chosen->BlockCard)
        chosen->BlockCard->SetActive(true);
    marked = chosen->IndexCard;
    // The HasKey test lets a first choice be written even if it equals what GetInt returns for a
    // missing key.
    if (engine::PlayerPrefs::GetInt(key) != marked || !engine::PlayerPrefs::HasKey(key))
        engine::PlayerPrefs::SetInt(key, marked);
    if (apply)
        apply(marked);
}

void ChooserController::OnBackClick() {
    if (AudioController* audio = AudioController::Instance())
        audio->PlayButton(true);
    Hide();
    if (MainSettingController* settings = MainSettingController::Instance.get())
        settings->ShowMainSetting(IsPlayGame);
}

} // namespace solitaire
