#pragma once
// The developer kit: slider rows that remember their values ("pp" + name),
// a panel of them that retunes the bottle's first kick, an overlay of the
// bottle's spin and vertical speed, and a switch that silences the log.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/lib/CompositeDisposable.h"
#include "engine/lib/ReactiveProperty.h"

#include <string>

namespace engine {
class GameObject;
class Rigidbody;
class Slider;
class Text;
} // namespace engine

namespace bottle_flip {

class BottleControl;

class TweakableFloat : public engine::Behaviour {
public:
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Text> label;
    engine::Ref<engine::Text> value;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    float stepValue = 0.1f;
    std::string nameParam;
    engine::ReactiveProperty<float> FloatValue;

    TweakableFloat() = default;
    // A clone starts with the template's value and no subscribers.
    TweakableFloat(const TweakableFloat& other);

    static std::string StoredKey(const std::string& name) { return "pp" + name; }

    void Start() override;
    void OnSliderChange(float v);
};

class BottleTweaks : public engine::Behaviour {
public:
    engine::Ref<TweakableFloat> gravity;
    engine::Ref<TweakableFloat> horizontalSpeed;
    engine::Ref<TweakableFloat> verticalSpeed;
    engine::Ref<TweakableFloat> speedFlip;
    engine::Ref<TweakableFloat> overshootKoeff;
    engine::Ref<BottleControl> bottle;
    engine::Ref<engine::GameObject> rootView;

    void Awake() override;
    void Start() override;
    void Show();
    void Hide();
    void UpdateKick(float);

private:
    engine::CompositeDisposable subscriptions;
};

class RigidBodyInfoUI : public engine::Behaviour {
public:
    engine::Ref<engine::Text> label;
    engine::Ref<engine::Rigidbody> body;

    void Update() override;
    static float NormalizeAndClapAngle(float a);
};

class DebugManager : public engine::Behaviour {
public:
    void Awake() override;
};

} // namespace bottle_flip
