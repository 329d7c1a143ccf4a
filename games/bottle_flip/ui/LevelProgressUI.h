#pragma once
// The HUD's progress bar between the current level's number and the next.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace bottle_flip {

class LevelProgressUI : public engine::Behaviour {
public:
    engine::Ref<engine::Text> labelA;
    engine::Ref<engine::Text> labelB;
    engine::Ref<engine::Image> levelProgress;

    void Start() override;
    void Update() override { UpdateProgress(); }
    void LevelStart();
    void UpdateProgress();
};

} // namespace bottle_flip
