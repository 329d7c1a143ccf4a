#pragma once
// Plays an AnimatorController on its object. Current states and state
// behaviour copies are built when it is enabled on an active object and
// dropped when it is disabled, so enabling it again starts over from the
// default states with default parameters (the pose it left stays until
// something samples another). Parameters and Play/CrossFade requests live on
// the component: those set before it runs (a sibling's OnEnable that comes
// first in the same activation) are kept and applied when it starts.
//
// The animation module updates every enabled Animator once a frame, after the
// routines and before LateUpdate, by the scaled frame time (or the unscaled
// one with UnscaledTime). Update(delta) evaluates at once; Update(0) applies
// pending plays, parameter changes and transitions without moving time.
//
// One update of a layer: a pending Play/CrossFade is applied; the state's
// normalised time advances by delta * speed / clip length; its curves are
// sampled and the events passed are fired; then the first transition that
// holds (from any state first, then the state's own, in order) switches the
// state at once: the old state's behaviours get OnStateExit, the new one's
// OnStateEnter, and the time past an exit time carries into the new state.
// Behaviours get OnStateUpdate on updates that did not enter their state.
//
// A UI selectable with the Animation transition sets its state triggers on
// the Animator of its object (IAnimationTriggerTarget).
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Mathf.h"
#include "engine/core/Ref.h"
#include "engine/ui/IAnimationTriggerTarget.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

class Animator : public Behaviour, public IAnimationTriggerTarget {
public:
    Animator();
    // A copy shares the controller and starts fresh.
    Animator(const Animator& other);
    ~Animator() override;

    // The 32-bit name hash used for states, parameters and tags.
    static int StringToHash(const std::string& name);

    const std::shared_ptr<AnimatorController>& runtimeAnimatorController() const { return controller; }
    void SetRuntimeAnimatorController(std::shared_ptr<AnimatorController> value);

    float speed = 1.0f;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    // Enabled on an active object with a controller.
    bool isInitialized() const { return runtime != nullptr; }

    void SetFloat(const std::string& name, float value) { SetFloat(StringToHash(name), value, &name); }
    void SetFloat(int hash, float value) { SetFloat(hash, value, nullptr); }
    float GetFloat(const std::string& name) const { return GetFloat(StringToHash(name), &name); }
    float GetFloat(int hash) const { return GetFloat(hash, nullptr); }
    void SetInteger(const std::string& name, int value) { SetInteger(StringToHash(name), value, &name); }
    void SetInteger(int hash, int value) { SetInteger(hash, value, nullptr); }
    int GetInteger(const std::string& name) const { return GetInteger(StringToHash(name), &name); }
    int GetInteger(int hash) const { return GetInteger(hash, nullptr); }
    void SetBool(const std::string& name, bool value) { SetBool(StringToHash(name), value, &name); }
    void SetBool(int hash, bool value) { SetBool(hash, value, nullptr); }
    bool GetBool(const std::string& name) const { return GetBool(StringToHash(name), &name); }
    bool GetBool(int hash) const { return GetBool(hash, nullptr); }
    // A trigger stays set until a transition that tests it fires, or until
    // it is reset.
    void SetTrigger(const std::string& name) override { SetTriggerValue(StringToHash(name), true, &name); }
    void SetTrigger(int hash) { SetTriggerValue(hash, true, nullptr); }
    void ResetTrigger(const std::string& name) override { SetTriggerValue(StringToHash(name), false, &name); }
    void ResetTrigger(int hash) { SetTriggerValue(hash, false, nullptr); }

    // Switches to a state at the next update. Layer -1 picks the first layer
    // holding the state; hash 0 (an empty name) means the current state.
    // Without a normalised time a state already current goes on undisturbed,
    // any other starts at 0; with one the state (re)starts there.
    void Play(const std::string& stateName, int layer = -1, float normalizedTime = Mathf::NegativeInfinity) {
        Play(StringToHash(stateName), layer, normalizedTime);
    }
    void Play(int stateNameHash, int layer = -1, float normalizedTime = Mathf::NegativeInfinity);
    // As Play, but always (re)enters the state, at `normalizedTimeOffset` (0
    // when not given). The switch is immediate; the duration is not blended.
    void CrossFade(const std::string& stateName, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = Mathf::NegativeInfinity) {
        CrossFade(StringToHash(stateName), normalizedTransitionDuration, layer, normalizedTimeOffset);
    }
    void CrossFade(int stateNameHash, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = Mathf::NegativeInfinity);

    bool HasState(int layer, int stateNameHash) const;
    int layerCount() const;
    void Update(float deltaTime);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Parameter {
        AnimatorControllerParameterType type;
        std::string name;
        int hash;
        float floatValue;
        int intValue;
        bool boolValue;
    };
    struct Pending {
        AnimatorState* state;
        float normalizedTime;
        bool keepIfCurrent;
    };
    struct Layer {
        AnimatorControllerLayer* definition = nullptr;
        AnimatorState* state = nullptr;
        bool started = false;
        float normalizedTime = 0.0f;
        std::optional<Pending> pending;
        std::unordered_map<const AnimatorState*, std::vector<std::unique_ptr<StateMachineBehaviour>>> behaviours;
    };
    struct Runtime {
        std::shared_ptr<AnimatorController> controller;
        std::vector<Layer> layers;
    };
    struct Request {
        int stateNameHash;
        int layer;
        float normalizedTime;
        bool crossFade;
    };
    enum class Callback { Enter, Update, Exit };

    void Build();
    void ResetParameters();
    bool Ready(const std::string* name) const;
    Parameter* Find(int hash, const std::string* name, AnimatorControllerParameterType type, bool boolOrTrigger) const;
    void SetFloat(int hash, float value, const std::string* name);
    float GetFloat(int hash, const std::string* name) const;
    void SetInteger(int hash, int value, const std::string* name);
    int GetInteger(int hash, const std::string* name) const;
    void SetBool(int hash, bool value, const std::string* name);
    bool GetBool(int hash, const std::string* name) const;
    void SetTriggerValue(int hash, bool value, const std::string* name);
    void Ask(const Request& request);

    // Each returns false when the update must stop (the animator was
    // disabled, restarted or destroyed by a callback).
    bool UpdateLayer(const std::shared_ptr<Runtime>& rt, int index, float deltaTime);
    bool SwitchTo(const std::shared_ptr<Runtime>& rt, int index, AnimatorState* state, float normalizedTime);
    bool SampleAndFire(const std::shared_ptr<Runtime>& rt, int index, float from, float to, bool includeFrom);
    bool Notify(const std::shared_ptr<Runtime>& rt, int index, Callback callback);
    bool StillRunning(const Ref<Animator>& self, const std::shared_ptr<Runtime>& rt) const;
    const AnimatorStateTransition* FindTransition(const Runtime& rt, const Layer& layer, float from, float to) const;
    bool ConditionsHold(const Runtime& rt, const AnimatorStateTransition& transition) const;
    float StateSpeed(const Runtime& rt, const AnimatorState& state) const;
    float SpeedMultiplier(const Runtime& rt, const AnimatorState& state) const;
    static float TimingLength(const AnimatorState& state);
    AnimatorStateInfo Info(const Runtime& rt, const Layer& layer) const;

    std::shared_ptr<AnimatorController> controller;
    std::shared_ptr<Runtime> runtime;
    std::vector<Parameter> parameters;    // of `controller`, defaults until set
    std::vector<Request> waitingRequests; // made before it runs
    bool registered = false;
    bool warnedNotPlaying = false;
    friend class AnimationSystem;
};

} // namespace engine
