/*
 * Builds a one-line text for log messages that shows only the reference selected by type, with
 * "null" for a missing asset.
 */
#include "framework/support/sound/SoundProperty.h"

namespace UniAudio {

std::string SoundProperty::ToString() const {
    if (type == EPropertyType::ByName)
        return "[SoundProperty] Type : ByName Sound Name : " + soundName;
    return std::string("[SoundProperty] Type : Asset Sound Asset : ") + (soundAsset ? soundAsset->name : "null");
}

} // namespace UniAudio
