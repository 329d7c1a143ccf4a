/*
 * Turns a combo count of three or more into an animation, a message and a sound, each skipped if
 * its object is not set.
 */
#include "games/maze_paint/screens/UPerfect.h"

#include "helpers/AudioPlayer.h"

#include "hub/HubUi.h"

#include "engine/animation/Animator.h"

namespace maze_paint {

void UPerfect::OnPerfect(int arrowCount) {
    if (arrowCount < 3)
        return;
    if (_animator) {
        _animator->SetEnabled(true);
        _animator->Play("Perfect");
    }
    // The check above keeps this from going negative before the unsigned cast. With the default
    // list, 3 gives entry 0, "COOL!", 8 gives entry 5, "FANTASTIC!", and 9 falls past the end as
    // "x10 OMG!".
    std::size_t entry = static_cast<std::size_t>(arrowCount - 3);
    std::string message = entry < Messages.size() ? Messages[entry]
                                                  : "x" + std::to_string(arrowCount + 1) + " " + OutOfRangeMessage;
    if (messageText)
        hub::ui::SetText(messageText.get(), message);
    if (comboPerformedSound)
        helpers::AudioPlayer::GetOrCreateInstance()->Play(comboPerformedSound);
}

} // namespace maze_paint
