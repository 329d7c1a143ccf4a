/*
 * Forwards a clip to the shared audio player; a null clip returns before the player is fetched or
 * created.
 */
#include "games/maze_paint/feedback/AudioPlayerHelper.h"

#include "helpers/AudioPlayer.h"

namespace maze_paint {

engine::AudioSource* AudioPlayerHelper::Play(const std::shared_ptr<engine::AudioClip>& clip) {
    if (!clip)
        return nullptr;
    return helpers::AudioPlayer::GetOrCreateInstance()->Play(clip);
}

} // namespace maze_paint
