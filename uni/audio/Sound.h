#pragma once
// Something that fills play commands: each play asks it for the next command.

#include "uni/audio/PlaySoundCommand.h"

namespace UniAudio
{

class Sound
{
public:
    virtual ~Sound() = default;

    // The command of the last play.
    PlaySoundCommand playSoundCommand;

    // Fills the command for the next play. False, with the command cleared and an error logged,
    // when the sound's fallbacks lead back to a sound being filled: such a sound plays nothing.
    bool UpdatePlaySoundCommand(PlaySoundCommand& command);

    const PlaySoundCommand& LastPlaySoundCommand() const { return playSoundCommand; }
    // Fills playSoundCommand for a new play and returns it.
    PlaySoundCommand& NextPlaySoundCommand()
    {
        UpdatePlaySoundCommand(playSoundCommand);
        return playSoundCommand;
    }

protected:
    Sound() = default;
    Sound(const Sound&) = default;
    Sound& operator=(const Sound&) = default;

    // False when nothing can be played.
    virtual bool FillPlaySoundCommand(PlaySoundCommand& command) = 0;

private:
    bool m_filling{false};
};

} // namespace UniAudio
