#pragma once
// A volume in a chain of layers (a data asset shared by the sounds on it):
// the effective volume is the product down to the root.
#include <memory>
#include <string>

namespace UniAudio {

class SoundLayer {
public:
    std::string name;
    std::shared_ptr<SoundLayer> parent;
    float volume = 1.0f;

    float Volume() const;
};

} // namespace UniAudio
