/*
 * Builds clips from curves and timed events, samples them onto an object tree, and works out which
 * events a stretch of playback has passed. SetCurve and the two AddCurve overloads fill one list
 * of bindings, and SampleAnimation walks it in order, evaluating each curve and handing the value
 * to a setter or, through Apply, to the object found at the binding's path. Event delivery is
 * separate: FireEvents lays the sorted events out on the unwrapped time line, collects those
 * passed and gives them to SendEvent. Sampling and firing leave the clip unchanged, so one clip
 * can serve several objects. Exceptions derived from std::exception are logged per curve or event,
 * so one failure doesn't stop the rest.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/animation/AnimatedFields.h"
#include "engine/animation/AnimationEventReceiver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {
// Enough for any sane speed; stops a runaway loop on absurd time steps.
constexpr long long MAX_LOOPS_PER_STEP = 10000;

// Relies on the order of the names matching the index order of Color. An unknown name returns
// false and leaves the colour untouched, which callers use to tell whether the property was taken.
bool SetChannel(Color& color, const std::string& property, float value) {
    static const char* const channels[] = {"color.r", "color.g", "color.b", "color.a"};
    for (int i = 0; i < 4; ++i)
        if (property == channels[i]) {
            color[i] = value;
            return true;
        }
    return false;
}

// The engine's own animatable properties: colours of sprites, world text and
// UI graphics, and the alpha of canvas groups.
bool SetEngineProperty(Component& component, const std::string& property, float value) {
    // The first matching type decides: a sprite asked for "alpha" returns false here without
    // trying the later types.
    if (auto* sprite = dynamic_cast<SpriteRenderer*>(&component))
        return SetChannel(sprite->color, property, value);
    if (auto* text = dynamic_cast<TextMesh*>(&component))
        return SetChannel(text->color, property, value);
    if (auto* graphic = dynamic_cast<Graphic*>(&component)) {
        // The colour is changed in a copy and handed back through SetColor, and an unknown channel
        // returns before that call.
        Color color = graphic->color();
        if (!SetChannel(color, property, value))
            return false;
        graphic->SetColor(color);
        return true;
    }
    if (auto* group = dynamic_cast<CanvasGroup*>(&component); group && property == "alpha") {
        group->SetAlpha(value);
        return true;
    }
    return false;
}
} // namespace

// A negative explicitLength means no length was set. The derived length is worked out again on
// each call, so it follows later edits: a last key at 1.5 and an event at 2 give 2.
float AnimationClip::length() const {
    if (explicitLength >= 0.0f)
        return explicitLength;
    float end = 0.0f;
    // Keys are sorted by time, so the last one is the latest.
    for (const auto& b : bindings)
        if (!b.curve.keys().empty())
            end = std::max(end, b.curve.keys().back().time);
    for (const auto& e : eventList)
        end = std::max(end, e.time);
    return end;
}

void AnimationClip::SetLength(float seconds) {
    // A negative argument becomes an explicit length of 0; it does not bring back the derived
    // length.
    explicitLength = std::max(0.0f, seconds);
}

// Run once per SetCurve so that sampling can switch on an enum. The match is exact, and any other
// name becomes Named, to be resolved by the components at sample time.
AnimationClip::Target AnimationClip::ParseTarget(const std::string& property) {
    static const std::pair<const char*, Target> table[] = {
        {"localPosition.x", Target::PositionX}, {"localPosition.y", Target::PositionY},
        {"localPosition.z", Target::PositionZ}, {"localScale.x", Target::ScaleX},
        {"localScale.y", Target::ScaleY},       {"localScale.z", Target::ScaleZ},
        {"localEulerAngles.x", Target::EulerX}, {"localEulerAngles.y", Target::EulerY},
        {"localEulerAngles.z", Target::EulerZ}, {"active", Target::Active},
    };
    for (const auto& [name, target] : table)
        if (property == name)
            return target;
    return Target::Named;
}

void AnimationClip::SetCurve(const std::string& relativePath, const std::string& property, AnimationCurve curve) {
    Binding binding;
    binding.path = relativePath;
    binding.property = property;
    binding.target = ParseTarget(property);
    // Only bindings without a setter are candidates for replacement: those made by AddCurve have
    // an empty path and property and could otherwise match empty arguments.
    binding.curve = std::move(curve);
    // Setting a curve again for the same property replaces it.
    for (auto& existing : bindings)
        if (!existing.setter && !existing.objectSetter && existing.path == relativePath &&
            existing.property == property) {
            // Assigning in place keeps the binding's position, and so the order in which curves
            // are applied.
            existing = std::move(binding);
            return;
        }
    bindings.push_back(std::move(binding));
}

void AnimationClip::AddCurve(AnimationCurve curve, std::function<void(float)> setter) {
    Binding binding;
    binding.curve = std::move(curve);
    binding.setter = std::move(setter);
    bindings.push_back(std::move(binding));
}

void AnimationClip::AddCurve(AnimationCurve curve, std::function<void(GameObject&, float)> setter) {
    Binding binding;
    binding.curve = std::move(curve);
    binding.objectSetter = std::move(setter);
    bindings.push_back(std::move(binding));
}

void AnimationClip::AddEvent(AnimationEvent event) {
    // upper_bound inserts after events of equal time, so events sharing a time stay in the order
    // they were added. FireEvents relies on this when it breaks ties.
    auto at = std::upper_bound(eventList.begin(), eventList.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    eventList.insert(at, std::move(event));
}

void AnimationClip::Apply(GameObject& object, const Binding& binding, float value) {
    Transform* t = object.transform();
    // Replaces one axis of the current vector, so a curve on x leaves y and z as they are.
    auto setAxis = [](Vector3 v, int axis, float value) {
        v[axis] = value;
        return v;
    };
    switch (binding.target) {
    case Target::PositionX:
        t->SetLocalPosition(setAxis(t->localPosition(), 0, value));
        return;
    case Target::PositionY:
        t->SetLocalPosition(setAxis(t->localPosition(), 1, value));
        return;
    case Target::PositionZ:
        t->SetLocalPosition(setAxis(t->localPosition(), 2, value));
        return;
    case Target::ScaleX:
        t->SetLocalScale(setAxis(t->localScale(), 0, value));
        return;
    case Target::ScaleY:
        t->SetLocalScale(setAxis(t->localScale(), 1, value));
        return;
    case Target::ScaleZ:
        t->SetLocalScale(setAxis(t->localScale(), 2, value));
        return;
    case Target::EulerX:
        t->SetLocalEulerAngles(setAxis(t->localEulerAngles(), 0, value));
        return;
    case Target::EulerY:
        t->SetLocalEulerAngles(setAxis(t->localEulerAngles(), 1, value));
        return;
    case Target::EulerZ:
        t->SetLocalEulerAngles(setAxis(t->localEulerAngles(), 2, value));
        return;
    case Target::Active: {
        // SetActive is called only when the flag changes, not at every sample.
        bool on = value > 0.5f;
        if (object.activeSelf() != on)
            object.SetActive(on);
        return;
    }
    // Components that are AnimatedFields are asked first and can take over a built-in name such as
    // "color.r"; the first to accept ends the search. Names known to ParseTarget, such as
    // "localPosition.x", don't get here.
    case Target::Named:
        for (const auto& component : object.Components())
            if (auto* fields = dynamic_cast<AnimatedFields*>(component.get());
                fields && !component->IsDestroyRequested() && fields->SetAnimatedField(binding.property, value))
                return;
        for (const auto& component : object.Components())
            if (!component->IsDestroyRequested() && SetEngineProperty(*component, binding.property, value))
                return;
        return;
    }
}

// The time isn't wrapped to the clip here. A curve asked for a time outside its own keys follows
// its own wrap modes.
void AnimationClip::SampleAnimation(GameObject& animated, float time) const {
    // A setter may destroy the animated object, so this is checked before each binding.
    Ref<GameObject> alive(&animated);
    for (const auto& binding : bindings) {
        if (!alive)
            return;
        float value = binding.curve.Evaluate(time);
        try {
            if (binding.setter) {
                binding.setter(value);
            } else if (binding.objectSetter) {
                binding.objectSetter(animated, value);
            } else {
                // The path is looked up again at each sample, so the clip keeps no pointer into
                // the scene. A path that isn't found is skipped.
                Transform* target =
                    binding.path.empty() ? animated.transform() : animated.transform()->Find(binding.path);
                if (target)
                    Apply(*target->gameObject(), binding, value);
            }
        } catch (const std::exception& e) {
            LogError(Str("Exception in clip '", name, "' on '", animated.name, "': ", e.what()));
        }
    }
}

float AnimationClip::WrapTime(float time, float length, TimeMode mode) {
    // Returning early keeps a zero length out of the repeat arithmetic. For a length of 2, time
    // 3.5 becomes 1.5 with Loop, 0.5 with PingPong and 2 with Clamp.
    if (length <= 0.0f)
        return 0.0f;
    switch (mode) {
    case TimeMode::Loop:
        return Mathf::Repeat(time, length);
    case TimeMode::PingPong:
        return Mathf::PingPong(time, length);
    case TimeMode::Clamp:
        break;
    }
    return Mathf::Clamp(time, 0.0f, length);
}

void AnimationClip::FireEvents(GameObject& animated, float from, float to, TimeMode mode, bool includeFrom) const {
    if (eventList.empty())
        return;
    const float len = length();
    // Pairs each event's unwrapped time with a pointer into eventList; the pointers hold only
    // while that list is unchanged.
    std::vector<std::pair<double, const AnimationEvent*>> due;
    const bool forward = to >= from;
    // Tests the half-open stretch from `from` to `to`. Leaving out the start keeps an event on the
    // border of two steps from firing in both.
    auto passed = [&](double p) {
        if (forward)
            return (includeFrom ? p >= from : p > from) && p <= to;
        return (includeFrom ? p <= from : p < from) && p >= to;
    };
    if (len <= 0.0f || mode == TimeMode::Clamp) {
        // Both ends are clamped, so once playback is past the end the stretch is empty: with a
        // length of 2, moving from 2.5 to 2.75 gives 2 to 2 and an event at 2 doesn't fire again.
        // A clip of zero length can only fire events at 0, and only with includeFrom.
        double a = len > 0.0f ? Mathf::Clamp(from, 0.0f, len) : 0.0;
        double b = len > 0.0f ? Mathf::Clamp(to, 0.0f, len) : 0.0;
        for (const auto& e : eventList) {
            double p = e.time;
            bool hit =
                forward ? ((includeFrom ? p >= a : p > a) && p <= b) : ((includeFrom ? p <= a : p < a) && p >= b);
            if (hit)
                due.emplace_back(p, &e);
        }
    } else {
        // Each loop k holds every event once: at k*len + t going forwards,
        // and for the backward half of a ping-pong at (k+1)*len - t.
        double lo = std::min(from, to), hi = std::max(from, to);
        // One extra loop on each side covers events on the borders: an event at the clip's end in
        // loop k falls where loop k+1 starts. The surplus is filtered out by passed().
        long long first = static_cast<long long>(std::floor(lo / len)) - 1;
        long long last = static_cast<long long>(std::floor(hi / len)) + 1;
        if (last - first > MAX_LOOPS_PER_STEP)
            first = last - MAX_LOOPS_PER_STEP;
        for (long long k = first; k <= last; ++k) {
            // Odd loops run backwards. The test is != 0 because k % 2 is -1 for negative odd k.
            bool backwardHalf = mode == TimeMode::PingPong && (k % 2 != 0);
            for (const auto& e : eventList) {
                // The turning points belong to the forward halves.
                if (backwardHalf && (e.time <= 0.0f || e.time >= len))
                    continue;
                // With a length of 2, an event at 0.5 falls at 0.5 in loop 0, at 4 - 0.5 = 3.5 in
                // the backward loop 1 and at 4.5 in loop 2.
                double p =
                    backwardHalf ? (k + 1) * static_cast<double>(len) - e.time : k * static_cast<double>(len) + e.time;
                // At the start point only the event of the loop being started
                // counts, not the end of the loop before it.
                if (p == from && e.time != WrapTime(from, len, mode))
                    continue;
                if (passed(p))
                    due.emplace_back(p, &e);
            }
        }
    }
    if (due.empty())
        return;
    // Reverse playback needs descending order. The sort is stable, so events at the same point
    // keep the order in which they were collected.
    std::stable_sort(due.begin(), due.end(), [forward](const auto& x, const auto& y) {
        return forward ? x.first < y.first : x.first > y.first;
    });
    // An event may destroy the animated object; the events still due are then dropped.
    Ref<GameObject> alive(&animated);
    for (const auto& [when, event] : due) {
        if (!alive)
            return;
        SendEvent(animated, *event);
    }
}

void AnimationClip::SendEvent(GameObject& animated, const AnimationEvent& event) {
    try {
        // A callback takes precedence: receivers are not asked, and no missing receiver is logged.
        if (event.callback) {
            event.callback(animated, event);
            return;
        }
        // Receivers are gathered as Refs before any is called, because a handler may add, remove
        // or destroy components while the list is being walked.
        std::vector<Ref<Component>> receivers;
        for (const auto& component : animated.Components())
            if (dynamic_cast<AnimationEventReceiver*>(component.get()) && !component->IsDestroyRequested())
                receivers.emplace_back(component.get());
        // The call stands to the left of || so that each receiver gets the event even after
        // another has taken it; the other way round would stop at the first taker.
        bool taken = false;
        for (auto& ref : receivers)
            if (Component* c = ref.get())
                taken = dynamic_cast<AnimationEventReceiver*>(c)->OnAnimationEvent(event) || taken;
        if (!taken)
            LogError(Str("AnimationEvent '", event.functionName, "' on object '", animated.name,
                         "' has no receiver; is a component missing?"));
    } catch (const std::exception& e) {
        LogError(Str("Exception in animation event '", event.functionName, "' on '", animated.name, "': ", e.what()));
    }
}

} // namespace engine
