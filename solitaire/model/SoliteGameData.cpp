/*
 * Turns the screen and card art sizes into the layout's shared static metrics, or puts these and
 * the draw mode back to their starting values.
 */
#include "solitaire/model/SoliteGameData.h"

void SoliteGameData::SetMetrics(float screenWidth, float screenHeight, float artWidth, float artHeight,
                                float templateScale)
{
    SCREEN_WIDTH = screenWidth;
    SCREEN_HEIGHT = screenHeight;
    CARD_WIDTH = artWidth;
    CARD_HEIGHT = artHeight;
    // The art at template scale fits an 800-pixel-wide screen; scale in proportion, plus a margin.
    CARD_SCALE =
        templateScale * (SCREEN_WIDTH * CARD_WIDTH * 100.0f) / (CARD_WIDTH * 800.0f * 100.0f) + 0.08f;
    // The scale must be known first, and the steps below use the scaled sizes: a height of 1.5
    // gives CARD_RATIO 0.5 and CARD_RATIO_HEIGHT 0.25.
    CARD_WIDTH *= CARD_SCALE;
    CARD_HEIGHT *= CARD_SCALE;
    CARD_RATIO = CARD_HEIGHT / CARD_PERCENT;
    CARD_RATIO_HEIGHT = CARD_RATIO * 0.5f;
    CARDDRAW_RATIO = CARD_WIDTH / CARDDRAW_PERCENT;
    CARD_PADDING_HEIGHT = CARD_HEIGHT;
}

void SoliteGameData::ResetForTests()
{
    CARD_PADDING_HEIGHT = 1.2f;
    SCREEN_WIDTH = 0.0f;
    SCREEN_HEIGHT = 0.0f;
    CARD_SCALE = 0.0f;
    CARD_WIDTH = 0.0f;
    CARD_HEIGHT = 0.0f;
    CARD_RATIO = 0.0f;
    CARD_RATIO_HEIGHT = 0.0f;
    CARDDRAW_RATIO = 0.0f;
    CARD_PADDING_WIDTH = 0.0f;
    MODEDRAW = eModeDraw::OneCard;
}
