/*
 * Runs a shared controller's state machine for one object. Setters write the parameter list
 * directly, while state requests go through Ask, which queues them until a runtime exists and then
 * stores them as a layer's pending switch. Update walks the layers in order, and UpdateLayer
 * applies the pending switch, moves time, samples, fires events and tests transitions. Callbacks
 * run in the middle of this and may disable or destroy the component, so Update holds the runtime
 * by shared pointer and the steps return false once it was replaced.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {

// Table of the reflected CRC-32, one entry per byte value, built at compile time. Entry 128 is
// shifted down to 1 in seven rounds, and the eighth turns it into the polynomial itself,
// 0xEDB88320.
constexpr std::array<std::uint32_t, 256> MakeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int k = 0; k < 8; ++k)
            c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}
constexpr auto CRC_TABLE = MakeCrcTable();

std::string ParameterLabel(int hash, const std::string* name) {
    return name ? *name : Str("Hash ", hash);
}

// Catches and logs whatever f throws, so a failing behaviour neither ends the update nor keeps the
// next one in the list from running.
template <class F> bool Guarded(const Animator& animator, const char* what, F&& f) {
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        LogError(Str("Exception in ", what, " of the animator on '", animator.name(), "': ", e.what()));
    } catch (...) {
        LogError(Str("Exception in ", what, " of the animator on '", animator.name(), "'"));
    }
    return false;
}

} // namespace

int Animator::StringToHash(const std::string& name) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (unsigned char ch : name)
        c = CRC_TABLE[(c ^ ch) & 0xFFu] ^ (c >> 8);
    return static_cast<int>(c ^ 0xFFFFFFFFu);
}

Animator::Animator() {
    SetReceivesFrameCallbacks(false);
}

// The other animator's parameter values, runtime and waiting requests are not taken over.
// registered stays false too, so the copy adds itself to the AnimationSystem when first enabled.
Animator::Animator(const Animator& other)
    : Behaviour(other), speed(other.speed), updateMode(other.updateMode), controller(other.controller) {
    SetReceivesFrameCallbacks(false);
    ResetParameters();
}

Animator::~Animator() = default;

// Parameter values and waiting requests belong to the old controller, so they go before the new
// one is built. If IsLive() is false, building is left to OnEnable.
void Animator::SetRuntimeAnimatorController(std::shared_ptr<AnimatorController> value) {
    controller = std::move(value);
    runtime.reset();
    waitingRequests.clear();
    ResetParameters();
    if (IsLive())
        Build();
}

void Animator::ResetParameters() {
    parameters.clear();
    if (!controller)
        return;
    for (const auto& p : controller->parameters())
        parameters.push_back({p.type, p.name, p.nameHash, p.defaultFloat, p.defaultInt, p.defaultBool});
}

void Animator::OnEnable() {
    Build();
    if (!registered) {
        registered = true;
        Engine::Current().System<AnimationSystem>().Add(this);
    }
}

// Parameters return to their defaults here and not in OnEnable, so values set between a disable
// and the next enable survive into that run.
void Animator::OnDisable() {
    runtime.reset();
    waitingRequests.clear();
    ResetParameters();
}

// Makes fresh layers at their default states but leaves the parameters alone, since values set
// earlier must still count. No state is entered yet: started stays false until the first
// UpdateLayer.
void Animator::Build() {
    runtime.reset();
    if (!controller)
        return;
    auto rt = std::make_shared<Runtime>();
    // The layers hold raw pointers into the controller, so the runtime keeps its own reference in
    // case a callback swaps the component's controller mid-update.
    rt->controller = controller;
    rt->layers.resize(static_cast<std::size_t>(controller->layerCount()));
    for (int i = 0; i < controller->layerCount(); ++i) {
        Layer& layer = rt->layers[static_cast<std::size_t>(i)];
        layer.definition = &controller->layer(i);
        layer.state = layer.definition->defaultState();
        for (const auto& s : layer.definition->states())
            layer.behaviours[s.get()] = s->InstantiateBehaviours();
    }
    // runtime must be set before the requests are replayed, or Ask would queue them again. They
    // run in the order made, so the last valid one for a layer wins.
    runtime = std::move(rt);
    warnedNotPlaying = false;
    std::vector<Request> waiting;
    waiting.swap(waitingRequests);
    for (const Request& request : waiting)
        Ask(request);
}

// ---- parameters -----------------------------------------------------------

bool Animator::Ready(const std::string* name) const {
    if (controller)
        return true;
    if (!warnedNotPlaying) {
        // Once per animator: game code sets parameters every frame.
        const_cast<Animator*>(this)->warnedNotPlaying = true;
        LogWarning(Str("Animator on '", gameObject() ? gameObject()->name : std::string("?"),
                       "' is not playing an AnimatorController", name ? " (parameter '" + *name + "')" : ""));
    }
    return false;
}

// Warns and returns null on a miss or a wrong type; setters then do nothing and getters give 0 or
// false. boolOrTrigger lets SetBool and GetBool reach triggers, while SetTrigger does not accept a
// Bool.
Animator::Parameter* Animator::Find(int hash, const std::string* name, AnimatorControllerParameterType type,
                                    bool boolOrTrigger) const {
    if (!Ready(name))
        return nullptr;
    for (auto& p : const_cast<Animator*>(this)->parameters) {
        if (p.hash != hash)
            continue;
        bool fits = p.type == type || (boolOrTrigger && (p.type == AnimatorControllerParameterType::Bool ||
                                                         p.type == AnimatorControllerParameterType::Trigger));
        if (fits)
            return &p;
        LogWarning(Str("Parameter '", ParameterLabel(hash, name), "' has another type"));
        return nullptr;
    }
    LogWarning(Str("Parameter '", ParameterLabel(hash, name), "' does not exist."));
    return nullptr;
}

void Animator::SetFloat(int hash, float value, const std::string* name) {
    if (Parameter* p = Find(hash, name, AnimatorControllerParameterType::Float, false))
        p->floatValue = value;
}
float Animator::GetFloat(int hash, const std::string* name) const {
    Parameter* p = Find(hash, name, AnimatorControllerParameterType::Float, false);
    return p ? p->floatValue : 0.0f;
}
void Animator::SetInteger(int hash, int value, const std::string* name) {
    if (Parameter* p = Find(hash, name, AnimatorControllerParameterType::Int, false))
        p->intValue = value;
}
int Animator::GetInteger(int hash, const std::string* name) const {
    Parameter* p = Find(hash, name, AnimatorControllerParameterType::Int, false);
    return p ? p->intValue : 0;
}
void Animator::SetBool(int hash, bool value, const std::string* name) {
    if (Parameter* p = Find(hash, name, AnimatorControllerParameterType::Bool, true))
        p->boolValue = value;
}
bool Animator::GetBool(int hash, const std::string* name) const {
    Parameter* p = Find(hash, name, AnimatorControllerParameterType::Bool, true);
    return p && p->boolValue;
}
void Animator::SetTriggerValue(int hash, bool value, const std::string* name) {
    if (Parameter* p = Find(hash, name, AnimatorControllerParameterType::Trigger, false))
        p->boolValue = value;
}

// ---- states ---------------------------------------------------------------

int Animator::layerCount() const {
    return controller ? controller->layerCount() : 0;
}

bool Animator::HasState(int layer, int stateNameHash) const {
    if (!controller || layer < 0 || layer >= controller->layerCount())
        return false;
    return controller->layer(layer).FindState(stateNameHash) != nullptr;
}

void Animator::Play(int stateNameHash, int layer, float normalizedTime) {
    Ask({stateNameHash, layer, normalizedTime, false});
}

void Animator::CrossFade(int stateNameHash, float, int layer, float normalizedTimeOffset) {
    Ask({stateNameHash, layer, std::isinf(normalizedTimeOffset) ? 0.0f : normalizedTimeOffset, true});
}

void Animator::Ask(const Request& request) {
    if (!Ready(nullptr))
        return;
    if (!runtime) { // applied when it starts running
        waitingRequests.push_back(request);
        return;
    }
    int stateNameHash = request.stateNameHash;
    int layer = request.layer;
    const float normalizedTime = request.normalizedTime;
    const bool crossFade = request.crossFade;
    const int count = static_cast<int>(runtime->layers.size());
    if (layer >= count || layer < -1) {
        LogWarning(Str("Animator on '", name(), "': invalid layer index ", layer));
        return;
    }
    AnimatorState* target = nullptr;
    // With no name to search by, layer -1 means layer 0 here. A layer without states leaves target
    // null and ends in the warning below.
    if (stateNameHash == 0) {
        layer = layer < 0 ? 0 : layer;
        target = runtime->layers[static_cast<std::size_t>(layer)].state;
    } else if (layer >= 0) {
        target = runtime->layers[static_cast<std::size_t>(layer)].definition->FindState(stateNameHash);
    } else {
        for (int i = 0; i < count && !target; ++i)
            if ((target = runtime->layers[static_cast<std::size_t>(i)].definition->FindState(stateNameHash)))
                layer = i;
    }
    if (!target) {
        LogWarning(Str("Animator on '", name(), "': state could not be found (hash ", stateNameHash, ")"));
        return;
    }
    // Only a Play without a time may leave a running state undisturbed; its 0 is used when another
    // state is current. Play(hash, 0, 0.5f) gives keep false and restarts the state at half.
    bool keep = !crossFade && std::isinf(normalizedTime);
    runtime->layers[static_cast<std::size_t>(layer)].pending = Pending{target, keep ? 0.0f : normalizedTime, keep};
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (!runtime || layer < 0 || layer >= static_cast<int>(runtime->layers.size()))
        return {};
    return Info(*runtime, runtime->layers[static_cast<std::size_t>(layer)]);
}

// fullPathHash is built as layer name, dot, state name, a form FindState also accepts, so it can
// be passed back to Play.
AnimatorStateInfo Animator::Info(const Runtime& rt, const Layer& layer) const {
    AnimatorStateInfo info;
    const AnimatorState* state = layer.state;
    if (!state)
        return info;
    info.shortNameHash = state->nameHash();
    info.fullPathHash = StringToHash(layer.definition->name + "." + state->name());
    info.tagHash = StringToHash(state->tag);
    info.normalizedTime = layer.normalizedTime;
    info.length = state->motion ? state->motion->length() : 0.0f;
    info.speed = state->speed;
    info.speedMultiplier = SpeedMultiplier(rt, *state);
    info.loop = state->motion && state->motion->loop;
    return info;
}

float Animator::SpeedMultiplier(const Runtime& rt, const AnimatorState& state) const {
    if (state.speedParameter.empty())
        return 1.0f;
    int hash = StringToHash(state.speedParameter);
    for (const auto& p : parameters)
        if (p.hash == hash && p.type == AnimatorControllerParameterType::Float)
            return p.floatValue;
    return 1.0f;
}

float Animator::StateSpeed(const Runtime& rt, const AnimatorState& state) const {
    return state.speed * SpeedMultiplier(rt, state) * speed;
}

float Animator::TimingLength(const AnimatorState& state) {
    // A state without motion (or an instant clip) still runs through time,
    // one second per loop, so exit times work on it.
    float length = state.motion ? state.motion->length() : 0.0f;
    return length > 0.0f ? length : 1.0f;
}

// ---- update ---------------------------------------------------------------

bool Animator::StillRunning(const Ref<Animator>& self, const std::shared_ptr<Runtime>& rt) const {
    // self is tested first because runtime is gone once the component is. The pointer comparison
    // also catches a disable followed by an enable: the caller still holds rt, so a new runtime
    // cannot share its address.
    return self && runtime == rt;
}

void Animator::Update(float deltaTime) {
    std::shared_ptr<Runtime> rt = runtime;
    if (!rt)
        return;
    for (int i = 0; i < static_cast<int>(rt->layers.size()); ++i)
        if (!UpdateLayer(rt, i, deltaTime))
            return;
}

bool Animator::UpdateLayer(const std::shared_ptr<Runtime>& rt, int index, float deltaTime) {
    Layer& layer = rt->layers[static_cast<std::size_t>(index)];
    bool entered = false;
    if (layer.pending) {
        // Copied and cleared before SwitchTo, so a Play made by OnStateExit or OnStateEnter is
        // kept for the next update and not wiped.
        Pending request = *layer.pending;
        layer.pending.reset();
        // started matters because the default state is current before it was ever entered. A
        // request made before the first update enters its target directly, and the default state
        // gets no callbacks.
        if (!(request.keepIfCurrent && layer.started && request.state == layer.state)) {
            if (!SwitchTo(rt, index, request.state, request.normalizedTime))
                return false;
            entered = true;
        }
    }
    if (!layer.started) {
        if (!layer.state)
            return true; // a layer without states
        if (!SwitchTo(rt, index, layer.state, 0.0f))
            return false;
        entered = true;
    }

    float from = layer.normalizedTime;
    // Half a second at speed 2 in a 4 second clip adds 0.5 * 2 / 4 = 0.25. The sum is not wrapped:
    // 2.25 is a quarter into the third loop.
    layer.normalizedTime += deltaTime * StateSpeed(*rt, *layer.state) / TimingLength(*layer.state);
    if (!SampleAndFire(rt, index, from, layer.normalizedTime, entered))
        return false;

    // Tested after the events have fired, so an event that sets a parameter can cause a transition
    // in the same update.
    if (const AnimatorStateTransition* transition = FindTransition(*rt, layer, from, layer.normalizedTime)) {
        // Seconds of this update past the exit point carry into the new state.
        float carried = 0.0f;
        float sourceSpeed = StateSpeed(*rt, *layer.state);
        if (transition->hasExitTime && sourceSpeed > 0.0f) {
            float e = transition->exitTime;
            // Finds the point FindTransition accepted. Going from 0.9 to 1.4 with exit time 0.25
            // gives floor(0.65) + 1 + 0.25 = 1.25; the 0.15 left over is 0.3 seconds in a 2 second
            // clip at speed 1.
            float exitPoint = e >= 1.0f ? std::max(from, e) : std::floor(from - e) + 1.0f + e;
            if (e < 1.0f && exitPoint < e)
                exitPoint = e;
            carried = std::max(0.0f, layer.normalizedTime - exitPoint) * TimingLength(*layer.state) / sourceSpeed;
        }
        // Only triggers this transition tests are used up. Clearing them before SwitchTo keeps one
        // that an exit or enter behaviour sets again.
        for (const auto& c : transition->conditions)
            for (auto& p : parameters)
                if (p.hash == c.parameterHash && p.type == AnimatorControllerParameterType::Trigger)
                    p.boolValue = false;
        if (!SwitchTo(rt, index, transition->destination, transition->offset))
            return false;
        entered = true;
        float start = layer.normalizedTime;
        // carried is in seconds and layer.state is now the new state, so 0.3 seconds in a 1.5
        // second clip at speed 1 add 0.2.
        layer.normalizedTime += carried * StateSpeed(*rt, *layer.state) / TimingLength(*layer.state);
        if (!SampleAndFire(rt, index, start, layer.normalizedTime, true))
            return false;
    }

    if (!entered)
        return Notify(rt, index, Callback::Update);
    return true;
}

// Exit is sent while the layer still holds the old state and time, Enter after both are replaced.
// The first switch of a layer skips Exit; switching to the current state sends both.
bool Animator::SwitchTo(const std::shared_ptr<Runtime>& rt, int index, AnimatorState* state, float normalizedTime) {
    Layer& layer = rt->layers[static_cast<std::size_t>(index)];
    if (layer.started && layer.state && !Notify(rt, index, Callback::Exit))
        return false;
    layer.state = state;
    layer.normalizedTime = normalizedTime;
    layer.started = true;
    return Notify(rt, index, Callback::Enter);
}

// A state added to the controller after Build has no entry in behaviours and is passed over
// without callbacks.
bool Animator::Notify(const std::shared_ptr<Runtime>& rt, int index, Callback callback) {
    Ref<Animator> self(this);
    Layer& layer = rt->layers[static_cast<std::size_t>(index)];
    auto found = layer.behaviours.find(layer.state);
    if (found == layer.behaviours.end())
        return true;
    auto& list = found->second;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Rebuilt for each behaviour, as the one before may have changed the parameter behind the
        // speed multiplier.
        AnimatorStateInfo info = Info(*rt, layer);
        StateMachineBehaviour* b = list[i].get();
        Guarded(*this, "a state behaviour", [&] {
            switch (callback) {
            case Callback::Enter:
                b->OnStateEnter(*this, info, index);
                break;
            case Callback::Update:
                b->OnStateUpdate(*this, info, index);
                break;
            case Callback::Exit:
                b->OnStateExit(*this, info, index);
                break;
            }
        });
        if (!StillRunning(self, rt))
            return false;
    }
    return true;
}

// Sampling uses the wrapped time, while FireEvents gets the unwrapped range. A looping 2 second
// clip going from 0.9 to 1.2 is sampled at 0.4 and fires events over 1.8 to 2.4. includeFrom is
// set after entering a state, as no earlier step covered its start.
bool Animator::SampleAndFire(const std::shared_ptr<Runtime>& rt, int index, float from, float to, bool includeFrom) {
    Layer& layer = rt->layers[static_cast<std::size_t>(index)];
    const AnimationClip* clip = layer.state->motion.get();
    if (!clip)
        return true;
    Ref<Animator> self(this);
    GameObject& animated = *gameObject();
    const float len = clip->length();
    const auto mode = clip->loop ? AnimationClip::TimeMode::Loop : AnimationClip::TimeMode::Clamp;
    clip->SampleAnimation(animated, AnimationClip::WrapTime(to * len, len, mode));
    if (!StillRunning(self, rt))
        return false;
    clip->FireEvents(animated, from * len, to * len, mode, includeFrom);
    return StillRunning(self, rt);
}

const AnimatorStateTransition* Animator::FindTransition(const Runtime& rt, const Layer& layer, float from,
                                                        float to) const {
    auto exitReached = [&](const AnimatorStateTransition& t) {
        if (!t.hasExitTime)
            return true;
        float e = t.exitTime;
        // An exit time of 1 or more stays reached once passed, so the transition can still fire
        // when its conditions come true later. One below 1 recurs in each loop and must be crossed
        // within this step.
        if (e >= 1.0f)
            return to >= e;
        if (to <= from)
            return false;
        // The first k + e (k = 0, 1, ...) after `from` must fall within this step.
        float k = std::max(0.0f, std::floor(from - e) + 1.0f);
        // With from and e both 0.25, k is 1 and the point 1.25, so a point the last step ended on
        // does not count again.
        return k + e <= to;
    };
    for (const auto& t : layer.definition->anyStateTransitions()) {
        // Without this, an any-state transition with a lasting bool condition and no exit time
        // would re-enter its own state on every update.
        if (!t->canTransitionToSelf && t->destination == layer.state)
            continue;
        if (ConditionsHold(rt, *t) && exitReached(*t))
            return t.get();
    }
    for (const auto& t : layer.state->transitions())
        if (ConditionsHold(rt, *t) && exitReached(*t))
            return t.get();
    return nullptr;
}

// An empty list holds, which leaves the decision to the exit time. A condition on a parameter the
// animator lacks fails and blocks its transition.
bool Animator::ConditionsHold(const Runtime& rt, const AnimatorStateTransition& transition) const {
    for (const auto& c : transition.conditions) {
        const Parameter* p = nullptr;
        for (const auto& candidate : parameters)
            if (candidate.hash == c.parameterHash)
                p = &candidate;
        if (!p)
            return false;
        float value = p->type == AnimatorControllerParameterType::Float ? p->floatValue
                      : p->type == AnimatorControllerParameterType::Int ? static_cast<float>(p->intValue)
                                                                        : (p->boolValue ? 1.0f : 0.0f);
        bool holds = false;
        switch (c.mode) {
        case AnimatorConditionMode::If:
            holds = p->boolValue;
            break;
        case AnimatorConditionMode::IfNot:
            holds = !p->boolValue;
            break;
        case AnimatorConditionMode::Greater:
            holds = value > c.threshold;
            break;
        case AnimatorConditionMode::Less:
            holds = value < c.threshold;
            break;
        case AnimatorConditionMode::Equals:
            holds = value == c.threshold;
            break;
        case AnimatorConditionMode::NotEqual:
            holds = value != c.threshold;
            break;
        }
        if (!holds)
            return false;
    }
    return true;
}

} // namespace engine
