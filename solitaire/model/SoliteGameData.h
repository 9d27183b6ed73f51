#pragma once
// The solitaire's constants, card and screen metrics, and the current draw mode. Metrics are
// world units (100 screen pixels each) unless a field says pixels.

enum class eModeDraw
{
    OneCard = 0,
    ThreeCard = 1,
};

enum class eCardControl
{
    Init = 0,
    Shuffer = 1,
};

class SoliteGameData
{
public:
    SoliteGameData() = delete;

    static constexpr short NUMBER_COLLUM = 7;
    static constexpr short DESTINATION = 4;
    static constexpr int TOTAL_COLLUM = 11;
    static constexpr int NUMBER_CARD = 52;
    static constexpr int TOTALCARD_INCOLLUM = 28;
    static constexpr int NUMBER_CARDDRAW = 24;
    static constexpr int LIMIT_CARDDRAWSHOW = 3;
    static constexpr float CARDDRAW_PERCENT = 3.0f;
    static constexpr float CARD_PERCENT = 3.0f;
    static constexpr float DEPT = 60.0f;
    static constexpr float TIME_MOVEDRAW = 0.1f;
    static constexpr int TIMERATE = 60;

    // Vertical unit of the top rows; the card height once the metrics are set.
    static inline float CARD_PADDING_HEIGHT = 1.2f;
    // Pixels.
    static inline float SCREEN_WIDTH = 0.0f;
    static inline float SCREEN_HEIGHT = 0.0f;
    static inline float CARD_SCALE = 0.0f;
    // A card once scaled.
    static inline float CARD_WIDTH = 0.0f;
    static inline float CARD_HEIGHT = 0.0f;
    // Step between face-up cards of a column, and between face-down ones.
    static inline float CARD_RATIO = 0.0f;
    static inline float CARD_RATIO_HEIGHT = 0.0f;
    // Horizontal step of the waste fan.
    static inline float CARDDRAW_RATIO = 0.0f;
    // Gap between tableau columns; set by the model's portrait layout.
    static inline float CARD_PADDING_WIDTH = 0.0f;

    static inline eModeDraw MODEDRAW = eModeDraw::OneCard;

    // Fills the card metrics from the screen (pixels), the reference card art (world units at
    // scale 1) and the card template's horizontal scale. Single precision, in the layout's order.
    static void SetMetrics(float screenWidth, float screenHeight, float artWidth, float artHeight,
                           float templateScale);
    // Half the visible height of the table camera: one world unit spans 100 pixels.
    static float OrthographicSize() { return SCREEN_HEIGHT / 200.0f; }

    // The stored draw-mode setting: 1 is draw one, any other value draw three.
    static eModeDraw ModeFromSetting(int stored)
    {
        return stored == 1 ? eModeDraw::OneCard : eModeDraw::ThreeCard;
    }

    // Back to the values before any scene set them. Tests only.
    static void ResetForTests();
};
