#pragma once
// Shuffled orders from one time-seeded generator.
#include <chrono>
#include <random>
#include <utility>
#include <vector>

namespace UniUtilities {

class RandomUtility {
public:
    static std::mt19937& rng() {
        static std::mt19937 generator(
            static_cast<std::mt19937::result_type>(std::chrono::steady_clock::now().time_since_epoch().count()));
        return generator;
    }

    template <class T> static void Shuffle(std::vector<T>& list) {
        int n = static_cast<int>(list.size());
        while (n > 1) {
            const int k = std::uniform_int_distribution<int>(0, n - 1)(rng());
            --n;
            std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
        }
    }

    // The entry at index, walking a fresh shuffled order each time the list
    // is used up. The list must not be empty.
    template <class T> static T NextShuffled(std::vector<T>& list, int& index) {
        const int count = static_cast<int>(list.size());
        if (index < 0 || index >= count) {
            Shuffle(list);
            index = 0;
        }
        T taken = list[static_cast<std::size_t>(index)];
        ++index;
        if (index < 0 || index >= count) {
            Shuffle(list);
            index = 0;
        }
        return taken;
    }
};

} // namespace UniUtilities
