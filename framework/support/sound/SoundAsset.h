#pragma once
// A sound as a shared data asset, known by its name.
#include <string>

namespace UniAudio {

class Sound;

class SoundAsset {
public:
    explicit SoundAsset(std::string assetName = {}) : name(std::move(assetName)) {}
    virtual ~SoundAsset() = default;

    std::string name;
    virtual UniAudio::Sound* Sound() = 0;
};

} // namespace UniAudio
