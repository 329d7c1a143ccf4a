#pragma once
// The bodies or colliders of a world, in no particular order. Each item keeps
// its index (its slot, -1 when not listed), so removal is constant time: the
// last item moves into the hole.
#include <cstddef>
#include <vector>

namespace engine {

template <class T> class SlotList {
public:
    // `slot` is the item's own field.
    void Add(T& item, int& slot) {
        slot = static_cast<int>(items.size());
        items.push_back(&item);
    }
    // `slotOf(item)` gives another item's slot field.
    template <class SlotOf> void Remove(int& slot, SlotOf slotOf) {
        auto index = static_cast<std::size_t>(slot);
        items[index] = items.back();
        slotOf(*items[index]) = static_cast<int>(index);
        items.pop_back();
        slot = -1;
    }

    const std::vector<T*>& Items() const { return items; }
    std::size_t size() const { return items.size(); }
    bool empty() const { return items.empty(); }
    T* operator[](std::size_t i) const { return items[i]; }
    typename std::vector<T*>::const_iterator begin() const { return items.begin(); }
    typename std::vector<T*>::const_iterator end() const { return items.end(); }

private:
    std::vector<T*> items;
};

} // namespace engine
