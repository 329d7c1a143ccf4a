/*
 * Plays named clips on the component's game object, with each state keeping its own clip, time,
 * speed and enabled flag. Play enables one state, disables and rewinds the others, and makes sure
 * the component is registered with AnimationSystem. Step then advances the enabled states, applies
 * their poses, fires clip events and switches off a finished Once state. Sample applies poses
 * without moving time or firing events.
 */
#include "engine/animation/Animation.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

Animation::Animation() {
    SetReceivesFrameCallbacks(false);
}

// The copy gets its own state objects, so playing one component does not move the other, while the
// clips themselves stay shared. Time, enabled and registered are not carried over: the copy has to
// be played and registered by itself.
Animation::Animation(const Animation& other)
    : Behaviour(other), clip(other.clip), playAutomatically(other.playAutomatically), wrapMode(other.wrapMode) {
    SetReceivesFrameCallbacks(false);
    for (const auto& s : other.states) {
        auto copy = std::make_shared<AnimationState>(s->name, s->clip);
        copy->speed = s->speed;
        copy->weight = s->weight;
        copy->wrapMode = s->wrapMode;
        states.push_back(std::move(copy));
    }
}

Animation::~Animation() = default;

void Animation::AddClip(std::shared_ptr<AnimationClip> newClip, const std::string& newName) {
    if (!newClip) {
        LogError(Str("Animation on '", name(), "': AddClip with no clip for '", newName, "'"));
        return;
    }
    // A name already in use keeps its state, including time, speed and enabled, and only the clip
    // is swapped. Names added here therefore stay unique, which GetState relies on when it returns
    // the first match.
    if (AnimationState* existing = GetState(newName)) {
        existing->clip = std::move(newClip);
        return;
    }
    states.push_back(std::make_shared<AnimationState>(newName, std::move(newClip)));
}

void Animation::RemoveClip(const std::string& stateName) {
    std::erase_if(states, [&](const auto& s) { return s->name == stateName; });
}

// The returned pointer does not own the state, so it must not be kept across RemoveClip.
AnimationState* Animation::GetState(const std::string& stateName) const {
    for (const auto& s : states)
        if (s->name == stateName)
            return s.get();
    return nullptr;
}

// Matches by clip and not by name, so a default clip that was added under another name is reused
// rather than added twice.
AnimationState* Animation::EnsureDefaultState() {
    if (!clip)
        return nullptr;
    for (const auto& s : states)
        if (s->clip == clip)
            return s.get();
    AddClip(clip, clip->name);
    return GetState(clip->name);
}

bool Animation::Play() {
    AnimationState* state = EnsureDefaultState();
    return state && Play(state->name);
}

// An unknown name leaves whatever is playing untouched. Playing a state that is already enabled
// does not restart it; its time runs on.
bool Animation::Play(const std::string& stateName) {
    AnimationState* target = GetState(stateName);
    if (!target) {
        LogWarning(Str("Animation on '", name(), "': the clip '", stateName, "' does not exist"));
        return false;
    }
    for (const auto& s : states)
        if (s.get() != target && s->enabled) {
            s->enabled = false;
            s->time = 0.0f;
        }
    if (!target->enabled) {
        target->enabled = true;
        target->starting = true;
    }
    Register();
    return true;
}

// The flag keeps the component from being added twice. With no engine it stays false, so a later
// Play or OnEnable tries again.
void Animation::Register() {
    if (registered || !Engine::Exists())
        return;
    registered = true;
    Engine::Current().System<AnimationSystem>().Add(this);
}

void Animation::Stop() {
    for (const auto& s : states) {
        s->enabled = false;
        s->time = 0.0f;
    }
}

void Animation::Stop(const std::string& stateName) {
    if (AnimationState* s = GetState(stateName)) {
        s->enabled = false;
        s->time = 0.0f;
    }
}

void Animation::Rewind() {
    for (const auto& s : states) {
        s->time = 0.0f;
        s->starting = s->enabled;
    }
}

void Animation::Rewind(const std::string& stateName) {
    if (AnimationState* s = GetState(stateName)) {
        s->time = 0.0f;
        s->starting = s->enabled;
    }
}

bool Animation::isPlaying() const {
    for (const auto& s : states)
        if (s->enabled)
            return true;
    return false;
}

bool Animation::IsPlaying(const std::string& stateName) const {
    AnimationState* s = GetState(stateName);
    return s && s->enabled;
}

// The first setting that is not Default wins, in the order state, clip, component. The clip's loop
// flag counts only when all three are Default: a component set to Loop loops a clip whose loop is
// false.
WrapMode Animation::Resolve(const AnimationState& state) const {
    if (state.wrapMode != WrapMode::Default)
        return state.wrapMode;
    if (state.clip && state.clip->wrapMode != WrapMode::Default)
        return state.clip->wrapMode;
    if (wrapMode != WrapMode::Default)
        return wrapMode;
    return state.clip && state.clip->loop ? WrapMode::Loop : WrapMode::Once;
}

namespace {
AnimationClip::TimeMode TimeModeOf(WrapMode mode) {
    if (mode == WrapMode::Loop)
        return AnimationClip::TimeMode::Loop;
    if (mode == WrapMode::PingPong)
        return AnimationClip::TimeMode::PingPong;
    return AnimationClip::TimeMode::Clamp;
}
} // namespace

void Animation::Sample() {
    std::vector<std::shared_ptr<AnimationState>> playing;
    for (const auto& s : states)
        if (s->enabled)
            playing.push_back(s);
    // With nothing enabled, the default state's pose is used. EnsureDefaultState may append to
    // states, so the search for the owning pointer has to come after it.
    if (playing.empty())
        if (AnimationState* fallback = EnsureDefaultState())
            for (const auto& s : states)
                if (s.get() == fallback)
                    playing.push_back(s);
    Ref<GameObject> animated(gameObject());
    for (const auto& s : playing) {
        if (!animated || !s->clip)
            return;
        float len = s->clip->length();
        s->clip->SampleAnimation(*animated, AnimationClip::WrapTime(s->time, len, TimeModeOf(Resolve(*s))));
    }
}

void Animation::Step(float deltaTime) {
    // Callbacks may add, remove or play clips: work on a snapshot.
    std::vector<std::shared_ptr<AnimationState>> playing;
    for (const auto& s : states)
        if (s->enabled)
            playing.push_back(s);
    Ref<GameObject> animated(gameObject());
    for (const auto& s : playing) {
        // Checked again for each state, because a callback fired for an earlier one may have
        // stopped this one or destroyed the object.
        if (!animated || !s->enabled || !s->clip)
            continue;
        const WrapMode mode = Resolve(*s);
        const auto timeMode = TimeModeOf(mode);
        const float len = s->clip->length();
        const float from = s->time;
        const bool starting = s->starting;
        // Cleared before events fire, so that a Rewind or Play from a callback can set it again
        // without it being lost.
        s->starting = false;
        s->time += deltaTime * s->speed;
        const float to = s->time;
        // Uses the unwrapped time. With length 1, time 0.95 and a step of 0.1, it reaches 1.05 and
        // ends, while the clamped sample below still applies the final pose. Negative speed ends
        // at 0 instead.
        bool ended = mode == WrapMode::Once && (s->speed >= 0.0f ? to >= len : to <= 0.0f);
        s->clip->SampleAnimation(*animated, AnimationClip::WrapTime(to, len, timeMode));
        if (!animated)
            return;
        s->clip->FireEvents(*animated, from, to, timeMode, starting);
        // A callback may have rewound or restarted this state. Its time then differs from the 1.05
        // of the example, and the state is left running.
        if (ended && s->time == to) {
            s->enabled = false;
            s->time = 0.0f;
        }
    }
}

void Animation::OnEnable() {
    if (playAutomatically && clip && !isPlaying())
        Play();
    // Also covers states that were enabled before this call, when the automatic Play above is
    // skipped.
    if (isPlaying())
        Register();
}

} // namespace engine
