/*
 * Forwards calls to a tween that something else owns, found through a weak pointer. Settings and
 * queries go through Live, which hides a killed tween; the control calls go through Controllable,
 * which also refuses one nested in a sequence. Settings write into the tween and return the handle
 * for chaining, while Kill, Complete and Restart use the tween's own timeline methods.
 */
#include "engine/lib/TweenHandle.h"

#include "engine/core/Log.h"
#include "engine/lib/TweenCore.h"

namespace engine {

// A killed tween can stay in the system's list until its pass ends, so a successful lock is not
// enough.
std::shared_ptr<TweenCore> TweenHandle::Live() const {
    auto tween = core.lock();
    return tween && !tween->killed ? tween : nullptr;
}

std::shared_ptr<TweenCore> TweenHandle::Controllable(const char* what) const {
    auto tween = Live();
    if (tween && tween->nested) {
        LogWarning(Str("Tween ", what, " ignored: the tween is inside a sequence; control the sequence"));
        return nullptr;
    }
    return tween;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (auto t = Live())
        t->ease = ease;
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    auto t = Live();
    // A delay partly used up counts as running too. Restart leaves `started` set, so a tween that
    // had started still refuses a new delay after it.
    if (t && (t->started || t->delayElapsed > 0.0)) {
        LogWarning("Tween SetDelay ignored: the tween is already running");
    } else if (t) {
        t->delay = seconds > 0.0f ? seconds : 0.0f;
    }
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int count, LoopType type) {
    if (auto t = Live()) {
        t->loops = count == 0 ? 1 : count;
        t->loopType = type;
    }
    return *this;
}

TweenHandle& TweenHandle::SetId(std::string id) {
    if (auto t = Live())
        t->id = std::move(id);
    return *this;
}

TweenHandle& TweenHandle::SetTarget(Object* target) {
    if (auto t = Live())
        t->SetTarget(target);
    return *this;
}

TweenHandle& TweenHandle::SetUpdate(bool unscaledTime) {
    if (auto t = Live())
        t->unscaledTime = unscaledTime;
    return *this;
}

TweenHandle& TweenHandle::SetRelative(bool relative) {
    if (auto t = Live())
        t->relative = relative;
    return *this;
}

TweenHandle& TweenHandle::From() {
    if (auto t = Live(); t && !t->MakeFrom())
        LogWarning("Tween From ignored: only a value tween not yet started turns round");
    return *this;
}

TweenHandle& TweenHandle::OnStart(std::function<void()> callback) {
    if (auto t = Live())
        t->onStart = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::OnUpdate(std::function<void()> callback) {
    if (auto t = Live())
        t->onUpdate = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::OnStepComplete(std::function<void()> callback) {
    if (auto t = Live())
        t->onStepComplete = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    if (auto t = Live())
        t->onComplete = std::move(callback);
    return *this;
}

void TweenHandle::Kill(bool complete) {
    auto t = Controllable("Kill");
    if (!t)
        return;
    // Finish comes before the flag because Goto returns at once on a killed tween. An endless
    // tween does not finish but is still killed.
    if (complete)
        t->Finish();
    t->killed = true;
}

void TweenHandle::Complete() {
    auto t = Controllable("Complete");
    // An endless tween makes Finish return false and so runs on.
    if (t && t->Finish())
        t->killed = true;
}

void TweenHandle::Pause() {
    if (auto t = Controllable("Pause"))
        t->playing = false;
}

void TweenHandle::Play() {
    if (auto t = Controllable("Play"))
        t->playing = true;
}

void TweenHandle::Restart() {
    if (auto t = Controllable("Restart")) {
        t->Rewind();
        t->playing = true;
    }
}

bool TweenHandle::IsActive() const {
    return Live() != nullptr;
}

bool TweenHandle::IsPlaying() const {
    auto t = Live();
    // True during the delay as well. `completed` matters while the completion callback runs, when
    // the tween is not yet killed.
    return t && t->playing && !t->completed;
}

float TweenHandle::Elapsed() const {
    auto t = Live();
    return t ? static_cast<float>(t->total) : 0.0f;
}

} // namespace engine
