#pragma once
// The development-time generator of "RandomLevels": seeded, so the committed
// asset can be made again and compared.
#include "games/bottle_flip/core/RandomLevelsData.h"
#include "games/bottle_flip/core/RoomsData.h"

#include <vector>

namespace bottle_flip {

class RandomLevelsGenerator {
public:
    static constexpr int SEED = 7101;
    static constexpr int MIN_ROOMS = 2;
    static constexpr int MAX_ROOMS = 5;

    // Levels startIndex to endIndex (inclusive), each of 2 to 5 pool rooms,
    // the last one a room that may end a level.
    static std::vector<RandomLevel> Generate(const std::vector<RoomLayout>& pool, int startIndex = 0, int endIndex = 299,
                                             int seed = SEED);
};

} // namespace bottle_flip
