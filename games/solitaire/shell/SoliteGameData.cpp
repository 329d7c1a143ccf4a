/*
 * Derives the shared card sizes and spacings from the screen width, the card picture and the
 * template scale, and can put the shared values back to their starting ones.
 */
#include "games/solitaire/shell/SoliteGameData.h"

namespace solitaire {

void SoliteGameData::SetSizes(float width, float height, float pictureWidth, float pictureHeight, float templateScale) {
    SCREEN_WIDTH = width;
    SCREEN_HEIGHT = height;
    // Must come before the lines below, which build on it: width 540 with template scale 1 gives
    // 0.675 + 0.08 = 0.755.
    CARD_SCALE = templateScale * SCREEN_WIDTH / 800.0f + 0.08f;
    CARD_WIDTH = pictureWidth * CARD_SCALE;
    CARD_HEIGHT = pictureHeight * CARD_SCALE;
    CARD_RATIO = CARD_HEIGHT / CARD_PERCENT;
    CARD_RATIO_HEIGHT = CARD_RATIO * 0.5f;
    CARDDRAW_RATIO = CARD_WIDTH / CARDDRAW_PERCENT;
    CARD_PADDING_HEIGHT = CARD_HEIGHT;
}

void SoliteGameData::ResetStatics() {
    SCREEN_WIDTH = 540.0f;
    SCREEN_HEIGHT = 960.0f;
    CARD_WIDTH = 0.0f;
    CARD_HEIGHT = 0.0f;
    CARD_SCALE = 1.0f;
    CARD_RATIO = 0.0f;
    CARD_RATIO_HEIGHT = 0.0f;
    CARDDRAW_RATIO = 0.0f;
    CARD_PADDING_HEIGHT = 1.2f;
    CARD_PADDING_WIDTH = 0.0f;
    MODE = eMode::Klondike;
    MODEDRAW = eModeDraw::OneCard;
    SCREEN = eScreen::Portrait;
}

} // namespace solitaire
