#pragma once
// The one entry through which the maze game plays a sound: the helper
// library's audio player, made when there is none.
#include <memory>

namespace engine {
class AudioClip;
class AudioSource;
} // namespace engine

namespace maze_paint {

class AudioPlayerHelper {
public:
    // The source that plays the clip, or none when the player plays nothing.
    static engine::AudioSource* Play(const std::shared_ptr<engine::AudioClip>& clip);
};

} // namespace maze_paint
