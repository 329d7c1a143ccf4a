/*
 * Builds random levels as lists of indexes into a room pool, avoiding the same room twice in a row
 * where the pool allows it. It first collects the rooms that may end a level, then draws for each
 * level a room count, the leading rooms and a final room from that collection.
 */
#include "games/bottle_flip/core/RandomLevelsGenerator.h"

#include "engine/core/Random.h"

#include <algorithm>

namespace bottle_flip {

std::vector<RandomLevel> RandomLevelsGenerator::Generate(const std::vector<RoomLayout>& pool, int startIndex,
                                                         int endIndex, int seed) {
    std::vector<RandomLevel> levels;
    std::vector<int> lastRooms;
    for (int i = 0; i < static_cast<int>(pool.size()); ++i)
        if (pool[static_cast<std::size_t>(i)].canBeLastRoom)
            lastRooms.push_back(i);
    // Without a room that may end a level none can be built, so the result is empty.
    if (pool.empty() || lastRooms.empty())
        return levels;
    // One generator serves all levels, so adding, removing or reordering draws changes the levels
    // that follow. A different startIndex also gives a level other rooms, as the draws begin
    // there.
    engine::Random random(seed);
    const int poolSize = static_cast<int>(pool.size());
    for (int level = startIndex; level <= endIndex; ++level) {
        // The upper bound is exclusive, hence the + 1.
        const int count = random.NextRange(MIN_ROOMS, MAX_ROOMS + 1);
        std::vector<int> indexes;
        for (int i = 0; i + 1 < count; ++i) {
            int index = random.NextRange(0, poolSize);
            // No room twice in a row.
            if (!indexes.empty() && index == indexes.back())
                index = (index + 1) % poolSize;
            indexes.push_back(index);
        }
        int last = lastRooms[static_cast<std::size_t>(random.NextRange(0, static_cast<int>(lastRooms.size())))];
        // Takes the next ending room instead: with ending rooms 3, 8 and 12, a repeated 12 becomes
        // 3. A sole ending room has no substitute, so the repeat stays.
        if (!indexes.empty() && last == indexes.back() && lastRooms.size() > 1)
            last = lastRooms[(static_cast<std::size_t>(std::find(lastRooms.begin(), lastRooms.end(), last) -
                                                       lastRooms.begin()) +
                              1) %
                             lastRooms.size()];
        indexes.push_back(last);
        levels.emplace_back(std::move(indexes));
    }
    return levels;
}

} // namespace bottle_flip
