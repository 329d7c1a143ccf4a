/*
 * Holds a sequence by value, so Sound() is never null and its pointer lives only as long as the
 * asset.
 */
#pragma once
#include "framework/support/sound/SoundAsset.h"
#include "framework/support/sound/SoundSequence.h"

namespace UniAudio {

class SoundSequenceAsset : public SoundAsset {
public:
    using SoundAsset::SoundAsset;

    SoundSequence soundSequence;
    UniAudio::Sound* Sound() override { return &soundSequence; }
};

} // namespace UniAudio
