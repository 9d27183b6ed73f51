/*
 * Keeps one clip on a scene singleton, where USoundOnClick reads it at each click.
 */
#pragma once
// Holds the button click sound.

#include <memory>

#include "helpers/SceneSingleton.h"
#include "platform/audio/AudioClip.h"

struct USoundManagerValues
{
    // Designer value.
    std::shared_ptr<const Platform::AudioClip> buttonSound;

    // The clip is compared by pointer, so two clips with the same content but separate objects
    // count as different.
    friend bool operator==(const USoundManagerValues&, const USoundManagerValues&) = default;
};

class USoundManager : public SceneSingleton<USoundManager>, public USoundManagerValues
{
public:
    USoundManager() = default;
    USoundManager(const USoundManager& other)
        : SceneSingleton<USoundManager>(other), USoundManagerValues(other)
    {
    }
    static constexpr const char* TYPE_FULL_NAME = "USoundManager";
};
