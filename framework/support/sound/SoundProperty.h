#pragma once
// A reference to a sound: an asset, or a name the audio manager knows.
#include "framework/support/sound/SoundAsset.h"

#include <memory>
#include <string>

namespace UniAudio {

enum class EPropertyType { Asset = 0, ByName = 1 };

class SoundProperty {
public:
    EPropertyType type = EPropertyType::Asset;
    std::shared_ptr<SoundAsset> soundAsset;
    std::string soundName;

    bool Valid() const { return type == EPropertyType::ByName || soundAsset != nullptr; }
    std::string ToString() const;
};

} // namespace UniAudio
