#pragma once
// The bottle game's screens. GamePlayHUD and GdprScreen are never opened
// through the screen stack.
namespace bottle_flip {

enum class EScreenType {
    MainMenuScreen = 0,
    GameOverScreen = 1,
    GamePlayHUD = 2,
    GdprScreen = 3,
    SecondChanceScreen = 4,
    ShopScreen = 5,
    WaitingScreen = 7,
};

const char* ScreenTypeName(EScreenType type);

} // namespace bottle_flip
