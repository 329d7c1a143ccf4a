#pragma once
// The pairs a physics world tracks, found by their colliders' instance ids.
// Erasing moves the last pair into the hole, so references into the table
// are good only until the next Make or Erase.
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

template <class Pair> class PairTable {
public:
    template <class Collider> static std::uint64_t KeyOf(const Collider& a, const Collider& b) {
        auto ia = static_cast<std::uint32_t>(a.GetInstanceID());
        auto ib = static_cast<std::uint32_t>(b.GetInstanceID());
        if (ia > ib)
            std::swap(ia, ib);
        return (static_cast<std::uint64_t>(ia) << 32) | ib;
    }

    Pair* Find(std::uint64_t key) {
        auto it = index.find(key);
        return it == index.end() ? nullptr : &list[it->second];
    }

    // The pair of a and b, made (not yet reported) when there is none.
    template <class Collider> Pair& Make(Collider& a, Collider& b) {
        std::uint64_t key = KeyOf(a, b);
        if (Pair* found = Find(key))
            return *found;
        Pair pair;
        pair.key = key;
        Collider* first = a.GetInstanceID() < b.GetInstanceID() ? &a : &b;
        Collider* second = first == &a ? &b : &a;
        pair.a = first;
        pair.b = second;
        pair.rawA = first;
        pair.rawB = second;
        index[key] = list.size();
        list.push_back(std::move(pair));
        return list.back();
    }

    void Erase(std::uint64_t key) {
        auto it = index.find(key);
        if (it == index.end())
            return;
        std::size_t slot = it->second;
        index.erase(it);
        if (slot + 1 != list.size()) {
            list[slot] = std::move(list.back());
            index[list[slot].key] = slot;
        }
        list.pop_back();
    }

    std::size_t size() const { return list.size(); }
    bool empty() const { return list.empty(); }
    Pair& operator[](std::size_t i) { return list[i]; }
    typename std::vector<Pair>::iterator begin() { return list.begin(); }
    typename std::vector<Pair>::iterator end() { return list.end(); }

private:
    std::vector<Pair> list;
    std::unordered_map<std::uint64_t, std::size_t> index;
};

} // namespace engine
