#pragma once
// A tween set up as data on an object: what it animates (its own object, or
// `target`), the end value, duration, delay, ease and loops. With `autoPlay`
// it starts before the object's first frame; otherwise it waits for Play or
// Restart. Rewind puts the animated values back where the first run started
// and holds them there; Restart rewinds and plays from the beginning.
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/lib/Easing.h"
#include "engine/lib/LoopType.h"
#include "engine/lib/TweenHandle.h"

#include <string>

namespace engine {

enum class TweenAnimationType {
    LocalMove,   // local position to endValue
    AnchorPos,   // a RectTransform's anchored position to (endValue.x, endValue.y)
    Scale,       // local scale to endValue
    LocalRotate, // local Euler angles to endValue
    Fade,        // alpha to endValue.x: a CanvasGroup, else a UI graphic, else a text mesh
    Color,       // colour to endColor: a UI graphic, else a text mesh
};

class TweenAnimation : public Behaviour {
public:
    TweenAnimation();

    TweenAnimationType animationType = TweenAnimationType::LocalMove;
    // Empty: the object this component is on.
    Ref<GameObject> target;
    Vector3 endValue;
    engine::Color endColor = engine::Color::white();
    float duration = 1.0f;
    float delay = 0.0f;
    Ease ease = Easing::DEFAULT;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    // endValue is an offset from the start value.
    bool isRelative = false;
    bool autoPlay = true;
    std::string id;
    // Raised when a run reaches its end.
    ControlEvent<> onComplete;

    void Start() override;

    void Play();
    void Pause();
    void Rewind();
    void Restart();
    // Jumps to the end of a running tween.
    void Complete();
    bool IsPlaying() const { return tween.IsPlaying(); }
    // The tween is at its start, rewound or never run.
    bool IsAtStart() const { return atStart; }

private:
    GameObject* Animated() const;
    void CaptureStart();
    void ApplyStart();
    void CreateTween();

    TweenHandle tween;
    bool captured = false;
    bool atStart = true;
    Vector3 startVector;
    engine::Color startColor;
    float startAlpha = 1.0f;
};

} // namespace engine
