#pragma once
// The bottle catalogue: one entry per bottle type with its model template.
#include "games/bottle_flip/core/BottleTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace bottle_flip {

struct BottleData {
    EBottleType bottleType = EBottleType::BottleDefault;
    engine::Ref<engine::GameObject> bottleTemplate; // an inactive template object
    EBottleGroupType groupType = EBottleGroupType::Unknown;
    bool isInstagram = false;
};

class BottlesSettings {
public:
    std::vector<BottleData> bottleList;
    std::vector<BottleData> specialBottleList;

    // The first entry of bottleList with the type, else of specialBottleList, else null.
    const BottleData* GetBottleData(EBottleType type) const;
};

} // namespace bottle_flip
