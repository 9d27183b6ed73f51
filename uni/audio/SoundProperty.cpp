/*
 * Builds a one-line text of a sound reference, showing only the field that its type selects.
 */
#include "uni/audio/SoundProperty.h"

#include <string_view>

#include "uni/audio/SoundAsset.h"

namespace UniAudio
{

namespace
{
constexpr std::string_view TEXT_START = "[SoundProperty] Type : ";
constexpr std::string_view TEXT_NAME = " Sound Name : ";
constexpr std::string_view TEXT_ASSET = " Sound Asset : ";
constexpr std::string_view NO_ASSET = "null";
} // namespace

std::string SoundProperty::ToString() const
{
    std::string text(TEXT_START);
    if (type == EPropertyType::ByName)
    {
        text += "ByName";
        text += TEXT_NAME;
        text += soundName;
    }
    else
    {
        text += "Asset";
        text += TEXT_ASSET;
        // An asset reference without an asset reads "[SoundProperty] Type : Asset Sound Asset :
        // null" instead of reading the name through a null pointer.
        text += soundAsset ? std::string_view(soundAsset->name) : NO_ASSET;
    }
    return text;
}

} // namespace UniAudio
