#pragma once
// The legacy clip player: clips by name, one playing at a time (Play stops
// the others). The animation module advances a playing clip by the scaled
// frame time, samples it and fires its events. Wrap modes: Once stops at the
// end and rewinds to 0 (the end pose stays), Loop repeats, PingPong bounces,
// ClampForever holds the end pose and keeps playing.
#include "engine/animation/AnimationState.h"
#include "engine/core/Behaviour.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Animation : public Behaviour {
public:
    Animation();
    // A copy shares the clips; nothing of the copy is playing.
    Animation(const Animation& other);
    ~Animation() override;

    // The default clip, played by Play() and by playAutomatically.
    std::shared_ptr<AnimationClip> clip;
    bool playAutomatically = true;
    WrapMode wrapMode = WrapMode::Default;

    // Adding a name again replaces that state's clip.
    void AddClip(std::shared_ptr<AnimationClip> clip, const std::string& newName);
    void RemoveClip(const std::string& name);
    int GetClipCount() const { return static_cast<int>(states.size()); }
    // Null when there is no such clip. Valid until the clip is removed.
    AnimationState* GetState(const std::string& name) const;
    AnimationState* operator[](const std::string& name) const { return GetState(name); }

    // Plays the clip; a clip already playing goes on. Returns false when
    // there is no clip of that name.
    bool Play();
    bool Play(const std::string& name);
    // Stops and rewinds.
    void Stop();
    void Stop(const std::string& name);
    // Puts the time back to 0 (applied at the next sample).
    void Rewind();
    void Rewind(const std::string& name);
    // Applies the playing clips at their current time now (the default
    // clip's state when none plays). Fires no events.
    void Sample();

    bool isPlaying() const;
    bool IsPlaying(const std::string& name) const;

    // Called by the animation module once a frame.
    void Step(float deltaTime);

    void OnEnable() override;

private:
    AnimationState* EnsureDefaultState();
    void Register();
    WrapMode Resolve(const AnimationState& state) const;

    std::vector<std::shared_ptr<AnimationState>> states;
    bool registered = false;
    friend class AnimationSystem;
};

} // namespace engine
