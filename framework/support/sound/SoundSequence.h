#pragma once
// The one kind of sound: entries taken in order, in a shuffled order (each
// once per round) or at random. The position lives here, so everyone who
// plays the same asset shares it.
#include "framework/support/sound/Sound.h"

#include <string>
#include <vector>

namespace UniAudio {

enum class ESoundSequenceType { Sequential = 0, Shuffle = 1, Random = 2 };

class SoundSequence : public Sound {
public:
    struct SoundProperty {
        PlaySoundCommand sound;
    };

    ESoundSequenceType sequenceType = ESoundSequenceType::Sequential;
    std::vector<SoundProperty> sounds{SoundProperty{}};
    std::string audioSourceName;
    float masterVolume = 1.0f;
    std::shared_ptr<SoundLayer> soundLayer;

    void UpdatePlaySoundCommand(PlaySoundCommand& target) override;

    int CurrentIndex() const { return currentIndex; }

private:
    int NextIndex();
    void Reshuffle(int count);

    int currentIndex = 0;
    std::vector<int> shuffledIndices;
    int currentShuffleIndex = -1;
};

} // namespace UniAudio
