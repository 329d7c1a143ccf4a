#include "framework/support/sound/SoundLayer.h"

namespace UniAudio {

float SoundLayer::Volume() const {
    float product = volume;
    // A chain looping back on itself (editor data) stops at the first repeat.
    int guard = 0;
    for (const SoundLayer* layer = parent.get(); layer && guard < 64; layer = layer->parent.get(), ++guard) {
        if (layer == this)
            break;
        product *= layer->volume;
    }
    return product;
}

} // namespace UniAudio
