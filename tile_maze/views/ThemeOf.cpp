/*
 * Falls back to one shared default ThemeData when no DataManager instance exists.
 */
#include "tile_maze/views/ThemeOf.h"

#include "tile_maze/data/DataManager.h"

ThemeRef ActiveTheme()
{
    static const ThemeRef s_plain = std::make_shared<ThemeData>();
    DataManager* data = SceneSingleton<DataManager>::GetInstance();
    return data ? data->CurrentTheme() : s_plain;
}
