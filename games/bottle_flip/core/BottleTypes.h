#pragma once
// The bottle kinds and their saved state. The numbering of EBottleType is
// stored in players' records and must never change.
namespace bottle_flip {

enum class EBottleType : int {
    BottleDefault = 0,
    Bottle1,
    Bottle2,
    Bottle3,
    Bottle4,
    Bottle5,
    Bottle6,
    Bottle7,
    Bottle8,
    Bottle9,
    Bottle10,
    Bottle11,
    Bottle12,
    Bottle13,
    Bottle14,
    Bottle15,
    Bottle16,
    Bottle17,
    Bottle18,
    Bottle19,
    Bottle20,
    Bottle21,
    BottleSpecial1 = 22,
    BottleSpecial2 = 23,
    BottleSpecial3 = 24,
    Bottle22 = 25,
    Bottle23 = 26,
};
constexpr int BOTTLE_TYPE_COUNT = 27;

enum class EBottleGroupType : int { Unknown = 0, ForCurrency = 1, ForAds = 2, Special = 3 };

enum class TestGroupDimension : int { NoGroup = 0, TestGroupA = 1, TestGroupB = 2 };

struct BottleStateData {
    EBottleType bottleType = EBottleType::BottleDefault;
    bool isUnlocked = false;
    int adsShowed = 0;
};

} // namespace bottle_flip
