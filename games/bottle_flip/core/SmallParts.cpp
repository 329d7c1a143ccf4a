/*
 * Holds short definitions for several settings types: claiming the GameSettings instance, finding
 * a bottle's data by type, picking a level's colours and reading the social page address.
 */
#include "games/bottle_flip/core/BottlesSettings.h"
#include "games/bottle_flip/core/Constants.h"
#include "games/bottle_flip/core/GameSettings.h"
#include "games/bottle_flip/core/LevelColorData.h"

#include "hub/DataGame.h"

#include "engine/core/StaticInstance.h"

namespace bottle_flip {

engine::Ref<GameSettings> GameSettings::Instance;

void GameSettings::Awake() {
    engine::ClaimInstance(Instance, this, engine::InstancePolicy::NewestWins);
}

// The normal list is searched first, so it wins over a special entry of the same type. The pointer
// leads into the list itself and is valid only while that list is unchanged.
const BottleData* BottlesSettings::GetBottleData(EBottleType type) const {
    for (const BottleData& d : bottleList)
        if (d.bottleType == type)
            return &d;
    for (const BottleData& d : specialBottleList)
        if (d.bottleType == type)
            return &d;
    return nullptr;
}

LevelColor LevelColorData::ForLevel(int level) const {
    if (configColors.empty())
        return {};
    const int n = static_cast<int>(configColors.size());
    // Wraps in both directions: with 5 colours, level 7 gives index 2 and level -1 gives index 4.
    return configColors[static_cast<std::size_t>(((level % n) + n) % n)];
}

} // namespace bottle_flip

namespace bottle_flip {
std::string Constants::INSTAGRAM_URL() {
    return hub::HubConfig::Current().socialPage;
}
} // namespace bottle_flip
