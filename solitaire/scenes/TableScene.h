#pragma once
// The objects of the solitaire's table: the camera with the layout metrics, the model, the sound
// player, the card and placeholder templates, the stock pile and the table. The scene's other
// builders add the panels on top.

struct TableScene
{
    static constexpr const char* CAMERA = "Main Camera";
    static constexpr const char* TABLE = "Table";
    static constexpr const char* STOCK = "Stock";
    static constexpr const char* MODEL = "Compute";
    static constexpr const char* AUDIO = "AudioController";
    // Clip names, in the sound player's order.
    static constexpr const char* CLIP_NAMES[7] = {
        "solitaire/sort_card", "solitaire/wrong",    "solitaire/win", "solitaire/lose",
        "solitaire/button",    "solitaire/auto_win", "solitaire/hint"};

    static void Build();
};
