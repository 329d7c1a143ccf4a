#pragma once
// The level title is shown after each level build and hidden when play
// starts.
namespace bottle_flip {
void ShowLevelTitle();
void HideLevelTitle();
} // namespace bottle_flip
