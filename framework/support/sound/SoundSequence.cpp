/*
 * Each play picks an index by the sequence type, lets that entry fill the target, then adds the
 * sequence's own defaults and master volume.
 */
#include "framework/support/sound/SoundSequence.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace UniAudio {

void SoundSequence::UpdatePlaySoundCommand(PlaySoundCommand& target) {
    // Clearing first means an empty sequence hands back a command without a clip, not the previous
    // play's.
    target.Clear();
    if (sounds.empty()) {
        engine::LogWarning("Sound sequence without entries : nothing to play");
        return;
    }
    const int index = NextIndex();
    currentIndex = index;
    sounds[static_cast<std::size_t>(index)].sound.UpdatePlaySoundCommand(target);
    if (!audioSourceName.empty() && target.audioSourceName.empty())
        target.audioSourceName = audioSourceName;
    if (soundLayer && !target.soundlayer)
        target.soundlayer = soundLayer;
    target.volume = masterVolume * target.volume;
}

int SoundSequence::NextIndex() {
    const int n = static_cast<int>(sounds.size());
    switch (sequenceType) {
    case ESoundSequenceType::Sequential:
        // The step comes before the use: from the initial 0, three entries play as 1, 2, 0.
        return (currentIndex + 1) % n;
    case ESoundSequenceType::Random:
        return engine::Random::Range(0, n);
    case ESoundSequenceType::Shuffle: {
        // A changed entry count also starts a new round, since old indices could be out of range.
        if (shuffledIndices.empty() || static_cast<int>(shuffledIndices.size()) != n ||
            currentShuffleIndex >= static_cast<int>(shuffledIndices.size()))
            Reshuffle(n);
        return shuffledIndices[static_cast<std::size_t>(currentShuffleIndex++)];
    }
    }
    return 0;
}

void SoundSequence::Reshuffle(int count) {
    shuffledIndices.clear();
    currentShuffleIndex = 0;
    std::vector<int> pool;
    for (int i = 0; i < count; ++i)
        pool.push_back(i);
    while (!pool.empty()) {
        // Draws without replacement: position 1 of 0, 1, 2 takes 1 and leaves 0, 2.
        const int position = engine::Random::Range(0, static_cast<int>(pool.size()));
        shuffledIndices.push_back(pool[static_cast<std::size_t>(position)]);
        pool.erase(pool.begin() + position);
    }
}

} // namespace UniAudio
