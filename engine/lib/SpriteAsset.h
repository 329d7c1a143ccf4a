#pragma once
// Numbered sprites for inline <sprite=N> tags in rich text (the emoji
// numbers of a speech bubble, say). Shared by the labels that use it.
#include "engine/render/Sprite.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

struct SpriteAsset {
    std::string name;
    std::vector<std::shared_ptr<Sprite>> sprites;

    // Null when `index` is out of range.
    const Sprite* Get(int index) const {
        if (index < 0 || index >= static_cast<int>(sprites.size()))
            return nullptr;
        return sprites[static_cast<std::size_t>(index)].get();
    }
};

} // namespace engine
