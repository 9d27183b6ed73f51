#pragma once
// A reference to a sound: an asset, or a name registered with the audio manager.

#include <memory>
#include <string>

namespace UniAudio
{

class SoundAsset;

struct SoundProperty
{
    enum class EPropertyType
    {
        Asset = 0,
        ByName = 1,
    };

    EPropertyType type{EPropertyType::Asset};
    std::shared_ptr<SoundAsset> soundAsset;
    std::string soundName;

    // By name always; an asset reference when it has an asset.
    bool Valid() const { return type == EPropertyType::ByName || soundAsset != nullptr; }
    std::string ToString() const;

    friend bool operator==(const SoundProperty&, const SoundProperty&) = default;
};

} // namespace UniAudio
