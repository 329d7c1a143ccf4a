/*
 * Handles lookups that miss the home slot: probes onward, and learns and stores the answer for a
 * new type.
 */
#include "engine/core/TypeMemo.h"

#include <algorithm>

namespace engine {

std::intptr_t TypeMemo::Miss(const Component& component, const std::type_info* type) {
    for (std::size_t i = Home(type, mask);; i = (i + 1) & mask) {
        if (slots[i].type == type)
            return slots[i].value;
        if (!slots[i].type)
            break;
    }
    // Reached only at an empty slot, which ends the probe run.
    const std::intptr_t value = learn(component);
    // At most a quarter full, so almost every type sits in its home slot.
    if (4 * (used + 1) > mask + 1) {
        // The first entry allocates 64 slots; the 17th doubles them to 128.
        const std::size_t size = std::max<std::size_t>(64, 2 * (mask + 1));
        auto* grown = new Entry[size]();
        for (std::size_t i = 0; i <= mask; ++i)
            if (slots[i].type)
                Place(grown, size - 1, slots[i]);
        // The initial table is static and must not be deleted.
        if (slots != none)
            delete[] slots;
        slots = grown;
        mask = size - 1;
    }
    Place(slots, mask, {type, value});
    ++used;
    return value;
}

// Needs a free slot, or the loop would not end.
void TypeMemo::Place(Entry* table, std::size_t mask, const Entry& entry) {
    std::size_t i = Home(entry.type, mask);
    while (table[i].type)
        i = (i + 1) & mask;
    table[i] = entry;
}

} // namespace engine
