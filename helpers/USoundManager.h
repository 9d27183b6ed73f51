#pragma once
// Holds the button click sound.

#include <memory>

#include "helpers/SceneSingleton.h"
#include "platform/audio/AudioClip.h"

class USoundManager : public SceneSingleton<USoundManager>
{
public:
    static constexpr const char* TYPE_FULL_NAME = "USoundManager";

    // Designer value.
    std::shared_ptr<const Platform::AudioClip> buttonSound;
};
