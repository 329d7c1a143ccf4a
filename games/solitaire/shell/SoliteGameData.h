#pragma once
// The solitaire's shared constants and the screen-dependent sizes, filled in
// at scene start by SoluteGameControl (sizes) and the board layout (the
// column gap). Sizes are world units (100 screen pixels each) unless said.
namespace solitaire {

class SoliteGameData {
public:
    enum class eMode { Klondike = 0, Spider = 1 };
    enum class eModeDraw { OneCard = 0, ThreeCard = 1 };
    enum class eScreen { Portrait = 0, Lanscape = 1 };
    enum class eCardControl { Init = 0, Shuffer = 1 };

    static constexpr int NUMBER_CARD = 52;
    static constexpr int NUMBER_COLLUM = 7;
    static constexpr int DESTINATION = 4;
    static constexpr int TOTAL_COLLUM = 11;
    static constexpr int TOTALCARD_INCOLLUM = 28;
    static constexpr int NUMBER_CARDDRAW = 24;
    static constexpr int LIMIT_CARDDRAWSHOW = 3;
    static constexpr float TIME_MOVEDRAW = 0.1f;
    static constexpr float DEPT = 60.0f;
    static constexpr float CARD_PERCENT = 3.0f;
    static constexpr float CARDDRAW_PERCENT = 3.0f;
    static constexpr int TIMERATE = 60;

    static inline float SCREEN_WIDTH = 540.0f;
    static inline float SCREEN_HEIGHT = 960.0f;
    static inline float CARD_WIDTH = 0.0f;
    static inline float CARD_HEIGHT = 0.0f;
    static inline float CARD_SCALE = 1.0f;
    static inline float CARD_RATIO = 0.0f;
    static inline float CARD_RATIO_HEIGHT = 0.0f;
    static inline float CARDDRAW_RATIO = 0.0f;
    static inline float CARD_PADDING_HEIGHT = 1.2f;
    static inline float CARD_PADDING_WIDTH = 0.0f;

    static inline eMode MODE = eMode::Klondike;
    static inline eModeDraw MODEDRAW = eModeDraw::OneCard;
    static inline eScreen SCREEN = eScreen::Portrait;

    // The sizes for a screen of `width` x `height` pixels, a card picture of
    // `pictureWidth` x `pictureHeight` units at scale 1 and a template x
    // scale of `templateScale`.
    static void SetSizes(float width, float height, float pictureWidth, float pictureHeight, float templateScale);
    // Back to the values a fresh process starts with (statics outlive scenes).
    static void ResetStatics();
};

} // namespace solitaire
