#pragma once
// A count of the changes a canvas may show: every setter of UI state (rect
// transforms, graphics, texts, groups, layout fields, canvases), activation,
// enabling, re-parenting, sibling order, added and destroyed components of
// an object in a UI tree adds one. The UI compares it with the count it last
// laid out and drew: an unchanged count means nothing there moved, so the
// canvases need no walk. Only writes that change a value count.
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace engine {

class Transform;

class CanvasMarks {
public:
    static void Mark() { ++count; }
    static std::uint64_t Count() { return count; }
    // Marks when the transform is a UI element or lies below one.
    static void MarkIfUi(const Transform* transform);
    static bool InUi(const Transform* transform);

    // Bit for bit: -0 for 0 is a change, NaN for NaN is none.
    template <class T> static bool Same(const T& a, const T& b) {
        if constexpr (std::is_trivially_copyable_v<T>)
            return std::memcmp(&a, &b, sizeof(T)) == 0;
        else
            return a == b;
    }
    // Stores the value, marking a change.
    template <class T, class V> static void Set(T& field, V&& value) {
        if (Same<T>(field, value))
            return;
        field = static_cast<V&&>(value);
        Mark();
    }

private:
    static inline std::uint64_t count = 1;
};

} // namespace engine
