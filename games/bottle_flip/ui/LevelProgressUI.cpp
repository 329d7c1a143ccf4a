/*
 * Shows the level numbers and the fill of the progress bar, both read from the progress record
 * through the screen manager. The numbers change only in LevelStart, while the fill is set again
 * on each Update.
 */
#include "games/bottle_flip/ui/LevelProgressUI.h"

#include "games/bottle_flip/core/LevelProgressControl.h"
#include "games/bottle_flip/ui/BottleUIManager.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace bottle_flip {

namespace {
LevelProgressControl* Progress() {
    BottleUIManager* ui = BottleUIManager::Instance();
    return ui ? ui->ProgressControl() : nullptr;
}
} // namespace

void LevelProgressUI::Start() {
    LevelStart();
}

void LevelProgressUI::LevelStart() {
    LevelProgressControl* progress = Progress();
    if (!progress)
        return;
    // CurrentLevel counts from zero: 0 shows as 1 here and 2 on the other label.
    if (labelA)
        labelA->SetText(std::to_string(progress->CurrentLevel + 1));
    if (labelB)
        labelB->SetText(std::to_string(progress->CurrentLevel + 2));
}

void LevelProgressUI::UpdateProgress() {
    LevelProgressControl* progress = Progress();
    if (progress && levelProgress)
        levelProgress->SetFillAmount(progress->CurrentProgressNormalized);
}

} // namespace bottle_flip
