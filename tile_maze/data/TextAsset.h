#pragma once
// A text file shipped with the game (a level text), with the name it is known by.

#include <memory>
#include <string>

struct TextAsset
{
    std::string name;
    std::string text;
};

using TextAssetRef = std::shared_ptr<const TextAsset>;
