#pragma once
// Animation data built in code: curves that drive properties of an object
// tree over time, and events fired at times. A clip holds no scene object, so
// one clip (shared by std::shared_ptr) serves every copy of a template: its
// bindings are resolved against the animated object each time it is sampled.
#include "engine/animation/AnimationCurve.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/animation/WrapMode.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class AnimationClip {
public:
    AnimationClip() = default;
    explicit AnimationClip(std::string name) : name(std::move(name)) {}

    std::string name;
    // The Animator repeats a looping clip.
    bool loop = false;
    // For the legacy Animation; Default follows `loop` (Loop or Once).
    WrapMode wrapMode = WrapMode::Default;

    // Seconds: the latest key or event time unless set explicitly.
    float length() const;
    void SetLength(float seconds);

    // Drives a property of the object at `relativePath` below the animated
    // object ("" is the animated object itself, "a/b" a descendant):
    //   localPosition.x|y|z, localScale.x|y|z, localEulerAngles.x|y|z
    //   active: the object's active flag (on when the value is > 0.5)
    //   color.r|g|b|a: the colour of a SpriteRenderer, TextMesh or UI graphic
    //   alpha: the alpha of a CanvasGroup
    //   any other name (and those above, first): offered to the components of
    //   that object that are AnimatedFields, in order, until one takes it.
    // A path or property missing at run time is skipped.
    void SetCurve(const std::string& relativePath, const std::string& property, AnimationCurve curve);
    // Drives a setter directly (for a clip made for one object).
    void AddCurve(AnimationCurve curve, std::function<void(float)> setter);
    // Drives a setter given the animated object (safe for shared clips).
    void AddCurve(AnimationCurve curve, std::function<void(GameObject& animated, float)> setter);
    void ClearCurves() { bindings.clear(); }

    // Events are kept in time order.
    void AddEvent(AnimationEvent event);
    const std::vector<AnimationEvent>& events() const { return eventList; }

    // Applies every curve at `time` seconds into the clip.
    void SampleAnimation(GameObject& animated, float time) const;

    // How playback time beyond the clip's length maps into it.
    enum class TimeMode { Clamp, Loop, PingPong };
    static float WrapTime(float time, float length, TimeMode mode);
    // Fires, in playback order, the events passed when playback moves from
    // `from` to `to` (unwrapped seconds; backwards when to < from). The start
    // point counts only with `includeFrom` (playback that starts there).
    void FireEvents(GameObject& animated, float from, float to, TimeMode mode, bool includeFrom) const;
    // Delivers one event to the animated object; logs when nobody takes it.
    static void SendEvent(GameObject& animated, const AnimationEvent& event);

private:
    enum class Target {
        PositionX,
        PositionY,
        PositionZ,
        ScaleX,
        ScaleY,
        ScaleZ,
        EulerX,
        EulerY,
        EulerZ,
        Active,
        Named
    };
    struct Binding {
        std::string path;
        std::string property;
        Target target = Target::Named;
        AnimationCurve curve;
        std::function<void(float)> setter;
        std::function<void(GameObject&, float)> objectSetter;
    };
    static Target ParseTarget(const std::string& property);
    static void Apply(GameObject& object, const Binding& binding, float value);

    std::vector<Binding> bindings;
    std::vector<AnimationEvent> eventList;
    float explicitLength = -1.0f;
};

} // namespace engine
