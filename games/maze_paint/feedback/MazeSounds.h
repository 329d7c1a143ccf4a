#pragma once
// The maze game's sounds, made in code (short tones and chirps), played
// through AudioPlayerHelper.
#include <memory>

namespace engine {
class AudioClip;
}

namespace maze_paint {

class MazeSounds {
public:
    enum Sound { Move, Impact, Paint, Victory, Click };
    static std::shared_ptr<engine::AudioClip> Clip(Sound sound);
    static void Play(Sound sound);
};

} // namespace maze_paint
