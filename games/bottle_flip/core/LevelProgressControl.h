#pragma once
// The level's progress, shared by the in-level controller and the screens.
namespace bottle_flip {

class LevelProgressControl {
public:
    int CurrentLevel = 0;
    float CurrentProgressNormalized = 0.0f;
    float DistanceRequired = 0.0f;

    void Init();
    void UpdateDistance(float distanceNow);
};

} // namespace bottle_flip
