#pragma once
// A data file under the assets folder read into T once per run and kept with the other assets.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"

template <class T, class Parse>
const T& LoadShippedOnce(const char* path, Parse parse, std::string_view missingConsequence)
{
    if (auto kept = Platform::Resources::LoadAsset<T>(path))
    {
        return *kept;
    }
    auto loaded = std::make_shared<T>();
    if (const std::optional<std::string> text = Platform::Resources::ReadText(path))
    {
        *loaded = parse(*text, path);
    }
    else
    {
        Platform::Log::Error(std::string("Missing data file ") + path + std::string(missingConsequence));
    }
    Platform::Resources::RegisterAsset<T>(path, loaded);
    return *loaded;
}
