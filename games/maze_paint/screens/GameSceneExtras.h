#pragma once
// What "_GameScene" carries beside the level: the gem spawner with its gem
// template, the points layer and its label, and the two debug buttons.
#include <memory>
#include <vector>

namespace engine {
class AudioClip;
class GameObject;
class Transform;
} // namespace engine

namespace maze_paint {

class GameSceneExtras {
public:
    // `canvasRoot`: the game's interface canvas.
    static void Add(engine::Transform* canvasRoot);
    // An inactive gem: its trigger tagged "Gem", a Gem, a GemView and a shape.
    static engine::GameObject* BuildGemTemplate(engine::Transform* parent);
    // Three rising chimes, made once.
    static const std::vector<std::shared_ptr<engine::AudioClip>>& GemSounds();
};

} // namespace maze_paint
