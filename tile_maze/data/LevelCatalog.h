#pragma once
// The shipped level lists, read from "tile_maze/levels.json" under the assets folder:
//
//   { "firstLevels": ["levels/a.tmx", ...], "loopLevels": [...],
//     "predefinedLevels": [{ "targetLevel": 12, "textAsset": "levels/b.tmx" }] }
//
// Paths are relative to "tile_maze/". A level that cannot be read keeps its place in its list as a
// generated level; every problem is logged with the file and entry it concerns.

#include <string>
#include <string_view>
#include <vector>

#include "tile_maze/data/DataManager.h"
#include "tile_maze/data/TextAsset.h"

struct LevelCatalog
{
    static constexpr const char* DEFAULT_PATH = "tile_maze/levels.json";
    static constexpr const char* FOLDER = "tile_maze/";

    std::vector<TextAssetRef> firstLevels;
    std::vector<TextAssetRef> loopLevels;
    std::vector<DataManagerValues::PredefinedLevel> predefinedLevels;

    // Read once per run and kept with the other assets.
    static const LevelCatalog& Shipped();
    static LevelCatalog Parse(std::string_view jsonText, std::string_view source);
    // A level text under "tile_maze/" (nullptr, logged, when it cannot be read).
    static TextAssetRef LoadText(const std::string& relativePath);

    void ApplyTo(DataManager& data) const;
};
