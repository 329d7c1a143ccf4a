#pragma once
// A sound: something that fills a play command for each play. The command
// is this sound's own and is reused by every play of it.
#include "framework/support/sound/PlaySoundCommand.h"

namespace UniAudio {

class Sound {
public:
    virtual ~Sound() = default;

    virtual void UpdatePlaySoundCommand(PlaySoundCommand& target) = 0;

    const PlaySoundCommand& LastPlaySoundCommand() const { return playSoundCommand; }
    const PlaySoundCommand& NextPlaySoundCommand() {
        UpdatePlaySoundCommand(playSoundCommand);
        return playSoundCommand;
    }

protected:
    PlaySoundCommand playSoundCommand;
};

} // namespace UniAudio
