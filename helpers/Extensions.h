#pragma once
// Small helpers over collections, generators, texts, dates, objects, UI
// images, events, behaviours and vectors. Random picks and Shuffle draw from
// the engine's global generator unless a generator is given; int draws
// exclude the upper bound. A pick from an empty collection logs an error and
// answers a default value (null for pointers).
#include "helpers/EnumNames.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class AudioMixer;
class RawImage;
class Texture2D;
} // namespace engine

namespace helpers {

template <class C>
concept IndexedCollection = requires(const C& c) {
    c.size();
    c[0];
};
template <class C>
concept KeyedCollection = requires(const C& c) {
    typename C::key_type;
    typename C::mapped_type;
    c.begin();
};

class Extensions {
public:
    using DateTime = std::chrono::system_clock::time_point;

    // --- random picks
    template <IndexedCollection C> static auto GetRandomElement(const C& items) {
        return PickAt(items, items.empty() ? 0 : engine::Random::Range(0, static_cast<int>(items.size())));
    }
    template <IndexedCollection C> static auto GetRandomElement(const C& items, engine::Random& generator) {
        return PickAt(items, items.empty() ? 0 : generator.NextRange(0, static_cast<int>(items.size())));
    }
    template <KeyedCollection C> static auto GetRandomElement(const C& items) {
        using Pair = std::pair<typename C::key_type, typename C::mapped_type>;
        if (items.empty()) {
            engine::LogError("GetRandomElement: the collection is empty");
            return Pair{};
        }
        auto it = items.begin();
        std::advance(it, engine::Random::Range(0, static_cast<int>(items.size())));
        return Pair{it->first, it->second};
    }
    // True for a draw over 0..99 of 50 or more.
    static bool NextBool(engine::Random& generator) { return generator.NextRange(0, 100) >= 50; }

    // In place; the element at n always moves (a cyclic permutation).
    template <class T> static void Shuffle(std::vector<T>& list) {
        for (int n = static_cast<int>(list.size()) - 1; n >= 1; --n)
            Swap(list, n, engine::Random::Range(0, n));
    }
    template <class T> static void Swap(std::vector<T>& list, int i, int j) {
        std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
    }

    // The member named by the text, ignoring case; std::invalid_argument otherwise.
    template <class E> static E ToEnum(const std::string& text) {
        for (const auto& [member, name] : EnumNames<E>::table)
            if (EqualsIgnoreCase(name, text))
                return member;
        throw std::invalid_argument("Requested value '" + text + "' was not found.");
    }

    // --- texts and dates
    static std::string ColorRed(const std::string& text) { return SetColor(text, "red"); }
    static std::string SetColor(const std::string& text, const std::string& color) {
        return "<color=" + color + ">" + text + "</color>";
    }
    static std::string ToRoman(int number);
    static DateTime Now();
    static std::chrono::milliseconds GetTimeToNow(DateTime dateTime) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(dateTime - Now());
    }
    static std::chrono::milliseconds GetTimeFromNow(DateTime dateTime) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(Now() - dateTime);
    }
    // The current UTC time in whole milliseconds since 1970; the argument is not used.
    static std::int64_t GetUnixMillisecond(DateTime dateTime);
    // x hours, y minutes and z seconds, each truncated toward zero.
    static double ToSecondsFrom_HourMinutesSeconds(const engine::Vector3& hms);

    // --- mixer
    // The named exposed parameter to 0 dB when on, else -80 dB.
    static void EnableAudio(engine::AudioMixer* mixer, const std::string& parameter, bool on);

    // --- routines on a behaviour (they stop when its object is deactivated or destroyed)
    // Runs the action once after `delay` seconds of scaled time.
    static void Invoke(engine::Behaviour* owner, float delay, std::function<void()> action);
    // Runs the action once after an engine wait (WaitForSeconds, WaitUntil, ...).
    template <class Wait>
    static engine::RoutineHandle Invoke(engine::Behaviour* owner, Wait wait, std::function<void()> action) {
        return owner->StartRoutine(WaitThenRun(std::move(wait), std::move(action)));
    }
    // Calls the action every frame with start..end over `time` seconds of scaled
    // time (start in the first frame), then once with exactly end.
    static engine::RoutineHandle Tween(engine::Behaviour* owner, float time, float start, float end,
                                       std::function<void(float)> action, std::optional<float> delay = std::nullopt);
    static engine::RoutineHandle Tween(engine::Behaviour* owner, float time, int start, int end,
                                       std::function<void(float)> action, std::optional<float> delay = std::nullopt) {
        return Tween(owner, time, static_cast<float>(start), static_cast<float>(end), std::move(action), delay);
    }

    // --- events
    static void AddListenerSafe(engine::ControlEvent<>& event, std::function<void()> action) {
        if (action)
            event.AddListener(std::move(action));
    }
    template <class T> static void AddListenerSafe(engine::ControlEvent<T>& event, std::function<void(T)> action) {
        if (action)
            event.AddListener(std::move(action));
    }

    // --- objects
    static void SetAndFitTexture(engine::RawImage* image, std::shared_ptr<engine::Texture2D> texture, bool keepHeight);
    // Clones the template under the parent with unit scale, zero position and no rotation.
    template <class T> static T* AddContentElement(engine::GameObject* parent, const engine::GameObject* original) {
        engine::GameObject* copy = engine::Instantiate(original);
        T* component = copy ? copy->GetComponent<T>() : nullptr;
        if (!component)
            return nullptr;
        engine::Transform* t = component->transform();
        t->SetParent(parent->transform());
        t->SetLocalScale(engine::Vector3::one());
        t->SetLocalPosition(engine::Vector3::zero());
        t->SetLocalRotation(engine::Quaternion::identity());
        return component;
    }
    // At once, last child first.
    static void DestroyChildren(engine::GameObject* object);
    // Re-parents, then unit local scale and zero local position (rotation kept).
    static void SetParentAndResetPosition(engine::GameObject* object, engine::Transform* parent);
    static void SetParentAndResetPosition(engine::GameObject* object, engine::GameObject* parent);

    // --- vectors
    static engine::Vector2 ToVector2(const engine::Vector3& v) { return {v.x, v.y}; }
    static engine::Vector3 ToVector3(const engine::Vector2& v) { return {v.x, v.y, 0.0f}; }
    static std::vector<engine::Vector2> ToVector2Array(const std::vector<engine::Vector3>& points);
    static std::vector<engine::Vector3> ToVector3Array(const std::vector<engine::Vector2>& points);
    // A debug circle in the XY plane (engine debug lines), white when no
    // colour is given, kept `duration` seconds; radius x 100 segments.
    static void DrawVector2(const engine::Vector2& point, float radius, std::optional<engine::Color> color,
                            float duration);
    static void DrawVector2(const engine::Vector2& point, std::optional<engine::Color> color = std::nullopt) {
        DrawVector2(point, 0.1f, color, 0.0f);
    }
    // The same around the point's x and y.
    static void DrawVector3(const engine::Vector3& point, float radius, std::optional<engine::Color> color,
                            float duration) {
        DrawVector2(ToVector2(point), radius, color, duration);
    }
    static void DrawVector3(const engine::Vector3& point, std::optional<engine::Color> color = std::nullopt) {
        DrawVector2(ToVector2(point), 0.1f, color, 0.0f);
    }

    // Through the main camera; without one, an error and the zero vector.
    static engine::Vector2 ToWorldPoint(const engine::Vector2& screenPoint);
    static engine::Vector3 ToWorldPoint(const engine::Vector3& screenPoint);

private:
    template <class C> static auto PickAt(const C& items, int index) {
        using T = std::remove_cvref_t<decltype(items[0])>;
        if (items.empty()) {
            engine::LogError("GetRandomElement: the collection is empty");
            return T{};
        }
        return T(items[static_cast<std::size_t>(index)]);
    }
    template <class Wait> static engine::Routine WaitThenRun(Wait wait, std::function<void()> action) {
        co_await wait;
        action();
    }
    static bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
            return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
        });
    }
};

} // namespace helpers
