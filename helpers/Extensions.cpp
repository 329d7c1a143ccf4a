/*
 * Implements the larger Extensions helpers: Roman numerals, clock readings, tweens, texture
 * fitting, child removal, re-parenting and vector work. No call leaves state behind here; results
 * go back to the caller or into the engine objects passed in. Now is the one clock that
 * GetUnixMillisecond and the header's time differences read. Delayed and tweened actions run as
 * routines on the behaviour supplied by the caller.
 */
#include "helpers/Extensions.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace helpers {

std::string Extensions::ToRoman(int number) {
    // Zero passes this test, matches no row below and gives an empty string; only negatives and
    // values above 3999 give "0".
    if (number < 0 || number > 3999)
        return "0";
    // The rows must stay in descending order with the subtractive pairs in place, because the
    // largest fitting value is taken greedily. 1994 takes M (994 left), CM (94), XC (4), then IV,
    // giving MCMXCIV.
    static const std::pair<int, const char*> rows[] = {{1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"},
                                                       {90, "XC"},  {50, "L"},   {40, "XL"}, {10, "X"},   {9, "IX"},
                                                       {5, "V"},    {4, "IV"},   {1, "I"}};
    std::string result;
    for (const auto& [value, prefix] : rows)
        while (number >= value) {
            result += prefix;
            number -= value;
        }
    return result;
}

Extensions::DateTime Extensions::Now() {
    if (!engine::Engine::Exists())
        return std::chrono::system_clock::now();
    // The engine's wall clock is a count of seconds in floating point, converted here to the
    // system clock's own tick.
    const auto since = std::chrono::duration<double>(engine::Time::WallClock());
    return DateTime(std::chrono::duration_cast<DateTime::duration>(since));
}

std::int64_t Extensions::GetUnixMillisecond(DateTime) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Now().time_since_epoch()).count();
}

// Truncation happens per component, before scaling, so fractions never carry over: (1.9, 30.5, 15)
// gives 3600 + 1800 + 15 = 5415.
double Extensions::ToSecondsFrom_HourMinutesSeconds(const engine::Vector3& hms) {
    return std::trunc(static_cast<double>(hms.x)) * 3600.0 + std::trunc(static_cast<double>(hms.y)) * 60.0 +
           std::trunc(static_cast<double>(hms.z));
}

void Extensions::EnableAudio(engine::AudioMixer* mixer, const std::string& parameter, bool on) {
    if (!mixer)
        return;
    mixer->SetFloat(parameter, on ? 0.0f : -80.0f);
}

// Drops the routine handle; a caller that may need to stop the wait should use the template
// overload, which returns it.
void Extensions::Invoke(engine::Behaviour* owner, float delay, std::function<void()> action) {
    Invoke(owner, engine::WaitForSeconds{delay}, std::move(action));
}

namespace {
// Parameters are taken by value because the coroutine outlives the call that created it;
// references could dangle after the first suspension.
engine::Routine ValueTween(float time, float start, float end, std::function<void(float)> action,
                           std::optional<float> delay) {
    if (delay)
        co_await engine::WaitForSeconds{*delay};
    // Read after the delay, so the delay does not eat into the tween. The stamps are subtracted as
    // doubles and only the small difference becomes a float, which keeps precision in long
    // sessions.
    const double startStamp = engine::Time::timeAsDouble();
    for (;;) {
        const float elapsed = static_cast<float>(engine::Time::timeAsDouble() - startStamp);
        if (elapsed > time)
            break;
        // With time 2, start 0 and end 10, an elapsed 0.5 gives t = 0.25 and the action receives
        // 2.5. A time of 0 goes straight to t = 1 instead of dividing by zero.
        const float t = time > 0.0f ? engine::Mathf::Clamp01(elapsed / time) : 1.0f;
        action(engine::Mathf::LerpUnclamped(start, end, t));
        co_await engine::NextFrame{};
    }
    // The loop rarely lands exactly on the end, so this call guarantees it. The action can
    // therefore receive the end value twice.
    action(end);
}
} // namespace

engine::RoutineHandle Extensions::Tween(engine::Behaviour* owner, float time, float start, float end,
                                        std::function<void(float)> action, std::optional<float> delay) {
    return owner->StartRoutine(ValueTween(time, start, end, std::move(action), delay));
}

void Extensions::SetAndFitTexture(engine::RawImage* image, std::shared_ptr<engine::Texture2D> texture,
                                  bool keepHeight) {
    if (!image)
        return;
    image->SetTexture(texture);
    engine::RectTransform* rect = image->rectTransform();
    // Must be read before SetNativeSize, which overwrites the size that the fit is based on.
    const engine::Vector2 kept = rect->sizeDelta();
    image->SetNativeSize();
    // Without a usable texture the rectangle stays as SetNativeSize left it; this also keeps the
    // divisions below from a zero divisor.
    if (!texture || texture->width() <= 0 || texture->height() <= 0)
        return;
    const float w = static_cast<float>(texture->width());
    const float h = static_cast<float>(texture->height());
    // For a kept size of 200 x 100 and a 400 x 100 texture, keeping the height gives 400 x 100 and
    // keeping the width gives 200 x 50.
    rect->SetSizeDelta(keepHeight ? engine::Vector2{kept.y * w / h, kept.y} : engine::Vector2{kept.x, kept.x * h / w});
}

void Extensions::DestroyChildren(engine::GameObject* object) {
    engine::Transform* t = object->transform();
    // Immediate destruction shrinks the child list during the loop; going backwards keeps the
    // remaining indices valid.
    for (int i = t->childCount() - 1; i >= 0; --i)
        engine::DestroyImmediate(t->GetChild(i)->gameObject());
}

void Extensions::SetParentAndResetPosition(engine::GameObject* object, engine::Transform* parent) {
    engine::Transform* t = object->transform();
    // Parent first: the local scale and position set next are then relative to the new parent.
    t->SetParent(parent);
    t->SetLocalScale(engine::Vector3::one());
    t->SetLocalPosition(engine::Vector3::zero());
}

void Extensions::SetParentAndResetPosition(engine::GameObject* object, engine::GameObject* parent) {
    SetParentAndResetPosition(object, parent ? parent->transform() : nullptr);
}

std::vector<engine::Vector2> Extensions::ToVector2Array(const std::vector<engine::Vector3>& points) {
    std::vector<engine::Vector2> out;
    out.reserve(points.size());
    for (const auto& p : points)
        out.push_back(ToVector2(p));
    return out;
}

std::vector<engine::Vector3> Extensions::ToVector3Array(const std::vector<engine::Vector2>& points) {
    std::vector<engine::Vector3> out;
    out.reserve(points.size());
    for (const auto& p : points)
        out.push_back(ToVector3(p));
    return out;
}

void Extensions::DrawVector2(const engine::Vector2& point, float radius, std::optional<engine::Color> color,
                             float duration) {
    const int segments = static_cast<int>(radius * 20.0f / 0.2f);
    if (segments < 1)
        return; // too small to draw
    const engine::Color colour = color.value_or(engine::Color::white());
    // The last segment ends at k = segments, a full turn, which closes the circle. A radius of 0.5
    // gives 50 segments.
    const float step = 2.0f * engine::Mathf::PI / static_cast<float>(segments);
    auto at = [&](int k) {
        const float theta = step * static_cast<float>(k);
        return engine::Vector3{point.x + radius * std::cos(theta), point.y + radius * std::sin(theta), 0.0f};
    };
    for (int k = 0; k < segments; ++k)
        engine::Debug::DrawLine(at(k), at(k + 1), colour, duration);
}

engine::Vector3 Extensions::ToWorldPoint(const engine::Vector3& screenPoint) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        engine::LogError("ToWorldPoint: no main camera");
        return engine::Vector3::zero();
    }
    engine::Vector3 world = camera->ScreenToWorldPoint(screenPoint);
    // Flattens the result onto the z = 0 plane, whatever depth the camera returned.
    world.z = 0.0f;
    return world;
}

engine::Vector2 Extensions::ToWorldPoint(const engine::Vector2& screenPoint) {
    return ToVector2(ToWorldPoint(engine::Vector3{screenPoint.x, screenPoint.y, 0.0f}));
}

} // namespace helpers
