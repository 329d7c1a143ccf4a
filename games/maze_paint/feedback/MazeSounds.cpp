/*
 * Makes each sound's clip on first request and keeps it for the rest of the run. Play fetches the
 * clip through Clip and hands it to AudioPlayerHelper.
 */
#include "games/maze_paint/feedback/MazeSounds.h"

#include "games/maze_paint/feedback/AudioPlayerHelper.h"

#include "engine/audio/AudioClip.h"

#include <array>

namespace maze_paint {
namespace {

std::shared_ptr<engine::AudioClip> Make(MazeSounds::Sound sound) {
    using engine::AudioClip;
    // With no default label, compilers can warn when a new Sound has no case here.
    switch (sound) {
    case MazeSounds::Move:
        return AudioClip::Chirp("maze move", 320.0f, 520.0f, 0.08f, 0.25f);
    case MazeSounds::Impact:
        return AudioClip::Tone("maze impact", 140.0f, 0.06f, 0.4f);
    case MazeSounds::Paint:
        return AudioClip::Tone("maze paint", 880.0f, 0.03f, 0.1f);
    case MazeSounds::Victory:
        return AudioClip::Chirp("maze victory", 440.0f, 1320.0f, 0.5f, 0.4f);
    case MazeSounds::Click:
        return AudioClip::Tone("maze click", 660.0f, 0.04f, 0.2f);
    }
    return nullptr;
}

} // namespace

std::shared_ptr<engine::AudioClip> MazeSounds::Clip(Sound sound) {
    // Indexed by the enum value, Move 0 to Click 4; a sixth Sound needs a larger array.
    static std::array<std::shared_ptr<engine::AudioClip>, 5> clips;
    auto& clip = clips[sound];
    if (!clip)
        clip = Make(sound);
    return clip;
}

void MazeSounds::Play(Sound sound) {
    AudioPlayerHelper::Play(Clip(sound));
}

} // namespace maze_paint
