/*
 * Runs a gem's collection from sound to destruction; the pending destroy request doubles as the
 * collected flag.
 */
#include "games/maze_paint/points/Gem.h"

#include "games/maze_paint/feedback/AudioPlayerHelper.h"

#include "helpers/Extensions.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

namespace maze_paint {

engine::AudioSource* Gem::CollectGem(int totalCollectedGems) {
    engine::AudioSource* source = nullptr;
    if (!gemTakenSound.empty()) {
        source = AudioPlayerHelper::Play(helpers::Extensions::GetRandomElement(gemTakenSound));
        if (source) {
            // With the default step, the first gem plays at pitch 1.0 and the fifth, with four
            // before it, at 1.2.
            source->pitch = 1.0f + gemPitchStep * static_cast<float>(totalCollectedGems);
            source->volume = gemTakenVolume;
        }
    }
    onCollectedEvent.Raise();
    engine::Destroy(gameObject());
    return source;
}

bool Gem::IsCollected() const {
    return gameObject()->IsDestroyRequested();
}

} // namespace maze_paint
