#pragma once
// What one level start needs: its number, level text, field transform and colour scheme.

#include "tile_maze/data/TextAsset.h"
#include "tile_maze/grid/EFieldRotation.h"
#include "tile_maze/themes/LevelColorScheme.h"

struct OrvanaLevelInfo
{
    int NumHuman{1};
    LevelColorSchemeRef TargetColorScheme;
    int TargetScore{10};
    // Nothing: the level is generated.
    TextAssetRef TargetTMX;
    bool fieldRotationEnabled{false};
    EFieldRotation fieldRotationParameter{EFieldRotation::_360};
};
